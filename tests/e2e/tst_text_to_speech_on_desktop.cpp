#include "platform/system_text_to_speech.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Speech dispatcher's client library scans its 1,800-voice list with strstr over the whole
// reply; under AddressSanitizer every scan re-measures it, and starting the engine takes minutes.
bool tooSlowUnderAddressSanitizer(const QStringList& engines)
{
#if defined(__SANITIZE_ADDRESS__)
    return engines.contains(QStringLiteral("speechd"));
#else
    Q_UNUSED(engines);
    return false;
#endif
}

} // namespace

// Real engines on the test desktop, whose sound server plays into a null sink.
class TestTextToSpeechOnDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a sound server speech dispatcher never finishes and stays stuck afterwards.
        const QString pulseSocket =
            QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("pulse/native"));
        // The session starts its sound server in the background; give it a moment.
        if (!QTest::qWaitFor([&] { return QFile::exists(pulseSocket); }, 5000))
            QSKIP("needs the desktop session's sound server");
    }

    void speaksEachMarketLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QStringLiteral("en-US") << QStringLiteral("take off");
        QTest::newRow("Chinese") << QStringLiteral("zh-CN") << QStringLiteral("你好");
    }
    void speaksEachMarketLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        if (tooSlowUnderAddressSanitizer(SystemTextToSpeech::preferredEngines()))
            QSKIP("speech dispatcher starts too slowly under AddressSanitizer");
        SystemTextToSpeech speech;
        QSignalSpy finished(&speech, &TextToSpeech::finished);
        speech.setLanguage(language);
        speech.setRate(0.45);
        QVERIFY(speech.speak(text));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    }

    void stopAndReplaceEachFinishOnce_data()
    {
        QTest::addColumn<QStringList>("engines");
        QTest::newRow("preferred") << SystemTextToSpeech::preferredEngines();
        QTest::newRow("flite") << QStringList{QStringLiteral("flite")};
    }
    void stopAndReplaceEachFinishOnce()
    {
        QFETCH(QStringList, engines);
        if (tooSlowUnderAddressSanitizer(engines))
            QSKIP("speech dispatcher starts too slowly under AddressSanitizer");
        SystemTextToSpeech speech(engines);
        QSignalSpy finished(&speech, &TextToSpeech::finished);
        QVERIFY(speech.speak(QStringLiteral("a sentence long enough to be cut off")));
        QVERIFY(speech.speak(QStringLiteral("the second sentence")));
        QCOMPARE(finished.count(), 1);
        speech.stop();
        QCOMPARE(finished.count(), 2);
        QTest::qWait(1500);
        QCOMPARE(finished.count(), 2);
    }

    void speechThatNeverEndsIsGivenUp()
    {
        if (tooSlowUnderAddressSanitizer(SystemTextToSpeech::preferredEngines()))
            QSKIP("speech dispatcher starts too slowly under AddressSanitizer");
        SystemTextToSpeech speech(SystemTextToSpeech::preferredEngines(),
                                  SpeechTimeLimit{50ms, 0ms});
        QSignalSpy finished(&speech, &TextToSpeech::finished);
        QVERIFY(speech.speak(QStringLiteral("a sentence that takes a few seconds to say aloud")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 1000);
        // The engine's own end, arriving later, is not reported a second time.
        QTest::qWait(1500);
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(TestTextToSpeechOnDesktop)
#include "tst_text_to_speech_on_desktop.moc"
