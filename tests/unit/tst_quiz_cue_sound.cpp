#include "services/learning/quiz_cue_sound.h"

#include <QTest>
#include <QtEndian>

#include <map>

// Registered so QuizCueSound can serve as a QTest data column.
Q_DECLARE_METATYPE(QuizCueSound)

namespace {

using SampleTable = std::map<int, int>;
// Sample ranges [from, to) that must be silent.
using Ranges = QList<std::pair<int, int>>;

// Reads little-endian regardless of the host's byte order, at any offset, aligned or not.
quint32 field32(const QByteArray& wav, int offset)
{
    return qFromLittleEndian<quint32>(wav.constData() + offset);
}

quint16 field16(const QByteArray& wav, int offset)
{
    return qFromLittleEndian<quint16>(wav.constData() + offset);
}

// Samples begin right after the 44-byte header and take 2 bytes each; sample 3, for example,
// starts at byte 50.
qint16 sampleAt(const QByteArray& wav, int index)
{
    return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * index);
}

} // namespace

// Registered so the map can be a data column; being a std::map, it visits indices in ascending
// order.
Q_DECLARE_METATYPE(SampleTable)

class TestQuizCueSound : public QObject {
    Q_OBJECT

private slots:
    // Piece starts and totals follow from the segment lengths. For "correct", 3748 + 970 = 4718
    // and 4718 + 3748 + 970 = 9436, so the silences are [3748, 4718) and [8466, 9436), and the
    // total is 9436 + 8379 = 17815. For "wrong", 6615 + 793 = 7408 and 7408 + 10143 = 17551.
    void wavMatchesItsRecipe_data()
    {
        QTest::addColumn<QuizCueSound>("sound");
        QTest::addColumn<int>("sampleTotal");
        QTest::addColumn<QList<int>>("pieceStarts");
        QTest::addColumn<Ranges>("silences");
        // Samples worked out apart from the program, with halves rounded away from zero.
        QTest::addColumn<SampleTable>("samples");

        // note 3748, silence 970, note 3748, silence 970, note 8379
        QTest::newRow("correct") << QuizCueSound::correct << 17815 << QList<int>{0, 4718, 9436}
                                 << Ranges{{3748, 4718}, {8466, 9436}}
                                 << SampleTable{{1, 3}, {100, 3300}, {529, 13873}, {600, 9113},
                                                {1000, -7612}, {2000, -5034}, {5418, 2782},
                                                {17814, 0}};
        // burst 6615, silence 793, note 10143
        QTest::newRow("wrong") << QuizCueSound::wrong << 17551 << QList<int>{0, 7408}
                               << Ranges{{6615, 7408}}
                               << SampleTable{{1, 1}, {100, 1079}, {529, 8242}, {600, -15668},
                                              {1000, -4485}, {2000, 28}, {7908, -16394},
                                              {8775, -5127}, {17550, -1}};
        // A single 2116-sample piece with no silence, so only its start is checked for zero.
        QTest::newRow("switch") << QuizCueSound::cardSwitch << 2116 << QList<int>{0}
                                << Ranges{}
                                << SampleTable{{1, 3}, {100, -1501}, {529, 2949}, {600, -573},
                                               {1000, -2095}, {1058, 2223}, {2000, 84}, {2115, 1}};
    }

    void wavMatchesItsRecipe()
    {
        QFETCH(QuizCueSound, sound);
        QFETCH(int, sampleTotal);
        QFETCH(QList<int>, pieceStarts);
        QFETCH(Ranges, silences);
        QFETCH(SampleTable, samples);

        const QByteArray wav = quizCueWav(sound);
        // Header plus 16-bit mono data; for "correct" that is 44 + 2 × 17815 = 35674 bytes.
        QCOMPARE(wav.size(), 44 + 2 * sampleTotal);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes
        // plus the data.
        QCOMPARE(field32(wav, 4), quint32(2 * sampleTotal + 36));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        // The fmt chunk is 16 bytes long, with format 1 (PCM) and one channel.
        QCOMPARE(field32(wav, 16), 16u);
        QCOMPARE(field16(wav, 20), 1u);
        QCOMPARE(field16(wav, 22), 1u);
        QCOMPARE(field32(wav, 24), 44100u);
        // The byte rate is 44100 × 1 channel × 2 bytes = 88200, the block size is 2 bytes, and
        // each sample has 16 bits.
        QCOMPARE(field32(wav, 28), 88200u);
        QCOMPARE(field16(wav, 32), 2u);
        QCOMPARE(field16(wav, 34), 16u);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(field32(wav, 40), quint32(2 * sampleTotal));

        // Every piece has to begin at exactly zero.
        for (const int start : pieceStarts)
            QCOMPARE(sampleAt(wav, start), 0);
        for (const auto& [from, to] : silences) {
            for (int i = from; i < to; ++i)
                QCOMPARE(sampleAt(wav, i), 0);
        }
        for (const auto& [index, value] : samples)
            QCOMPARE(sampleAt(wav, index), value);
        // No sample may reach -32768, so every value stays within the symmetric range of ±32767.
        for (int i = 0; i < sampleTotal; ++i)
            QVERIFY(sampleAt(wav, i) != -32768);
    }
};

QTEST_APPLESS_MAIN(TestQuizCueSound)
#include "tst_quiz_cue_sound.moc"
