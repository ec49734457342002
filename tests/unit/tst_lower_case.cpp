/*
 * Tests lowerCaseUtf8, which lowers UTF-8 bytes and returns UTF-8. Rows cover ASCII punctuation
 * next to the letter ranges, letters whose lower case needs more or fewer bytes, a
 * supplementary-plane letter, and malformed or overlong input, where each bad byte becomes a
 * replacement sequence. Two loops back the shortcuts the rows cannot reach: code point blocks with
 * no case, and ASCII bytes at each position of a word.
 */
#include "core/lower_case.h"

#include <QTest>

class TestLowerCase : public QObject {
    Q_OBJECT

private slots:
    void lowers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("lowered");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The characters @ [ ` { sit just outside A–Z and a–z, so they catch an off-by-one in a
        // range check.
        QTest::newRow("ASCII beyond one word") << QByteArray("Hello, WORLD @[`{ AZaz09")
                                               << QByteArray("hello, world @[`{ azaz09");
        QTest::newRow("Latin and Greek") << QByteArray("ÄÖÜ ΣΑΣ Éclair") << QByteArray("äöü σασ éclair");
        QTest::newRow("Chinese has no case") << QByteArray("翻译 APPLE 苹果") << QByteArray("翻译 apple 苹果");
        QTest::newRow("longer lower case") << QByteArray("\xc8\xba") << QByteArray("\xe2\xb1\xa5");
        QTest::newRow("Kelvin sign shrinks") << QByteArray("5\xe2\x84\xaa") << QByteArray("5k");
        QTest::newRow("supplementary letter") << QByteArray("\xf0\x90\x90\x80")
                                              << QByteArray("\xf0\x90\x90\xa8");
        // The stray byte and the unfinished sequence at the end each become their own three-byte
        // sequence, while the valid prefix is still lowered.
        QTest::newRow("malformed UTF-8") << QByteArray("AB\xff\xc3") << QByteArray("ab\xef\xbf\xbd\xef\xbf\xbd");
        // Overlong lead bytes are rejected one at a time rather than decoded.
        QTest::newRow("overlong form") << QByteArray("\xc0\xc1") << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    }
    void lowers()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, lowered);
        QCOMPARE(lowerCaseUtf8(text), lowered);
    }

    // The ranges skipped as caseless really have no lower case.
    void skippedRangesAreCaseless()
    {
        for (const auto& [first, end] : {std::pair<char32_t, char32_t>{0x2e80, 0xa640},
                                         std::pair<char32_t, char32_t>{0xac00, 0xd800}}) {
            // Each code point in these half-open ranges must map to itself under QChar::toLower.
            for (char32_t codePoint = first; codePoint < end; ++codePoint)
                QCOMPARE(QChar::toLower(codePoint), codePoint);
        }
    }

    // Every ASCII byte at every position of an eight-byte word.
    void everyAsciiByteAtEveryOffset()
    {
        // Byte 0 is skipped. Offsets 0 to 8 put the byte across the whole first word and at the
        // start of the second, inside a 17-byte text that also leaves a one-byte tail.
        for (int byte = 1; byte < 0x80; ++byte) {
            for (int offset = 0; offset < 9; ++offset) {
                QByteArray text(17, 'Q');
                text[offset] = char(byte);
                // QByteArray::toLower lowers only ASCII letters, which matches the expected result
                // here because every byte is below 0x80.
                QCOMPARE(lowerCaseUtf8(text), text.toLower()); // ASCII-only lowering
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestLowerCase)
#include "tst_lower_case.moc"
