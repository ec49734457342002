/*
 * Checks how SystemTextToSpeech picks an engine from the name list given to its constructor, and
 * how it fails. Setting language and rate or stopping creates no engine. speak returns false
 * without emitting finished when no listed engine works, when the language has no voice, or when
 * the text is blank. When an unknown name is followed by a working engine, speak returns true and
 * finished arrives once, even though playback then fails.
 */
#include "platform/system_text_to_speech.h"

#include <QSignalSpy>
#include <QTest>

// Engine choice and fallback without a sound server. Speech dispatcher is never started here:
// without a sound server it would hang in its speaking state.
class TestSystemTextToSpeech : public QObject {
    Q_OBJECT

private slots:
    void noEngineStartsBeforeTheFirstSpeak()
    {
        SystemTextToSpeech speech;
        speech.setLanguage(QStringLiteral("zh-CN"));
        speech.setRate(0.45);
        speech.stop();
        // No QTextToSpeech child exists yet: none of these calls makes the object create an
        // engine.
        QVERIFY(speech.findChildren<QTextToSpeech*>().isEmpty());
    }

    void speakWithoutAWorkingEngineGivesFalse_data()
    {
        QTest::addColumn<QStringList>("engines");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown engine") << QStringList{QStringLiteral("no-such-engine")}
                                        << QStringLiteral("en-US") << QStringLiteral("hello");
        // With an empty list there is no engine to try at all.
        QTest::newRow("no engine at all") << QStringList{} << QStringLiteral("en-US")
                                          << QStringLiteral("hello");
        QTest::newRow("no voice for the language")
            << QStringList{QStringLiteral("no-such-engine"), QStringLiteral("flite")}
            << QStringLiteral("zh-CN") << QStringLiteral("你好");
        // Text of spaces only counts as blank, even with an engine listed.
        QTest::newRow("blank text") << QStringList{QStringLiteral("flite")}
                                    << QStringLiteral("en-US") << QStringLiteral("  ");
    }
    void speakWithoutAWorkingEngineGivesFalse()
    {
        QFETCH(QStringList, engines);
        QFETCH(QString, language);
        QFETCH(QString, text);
        SystemTextToSpeech speech(engines);
        QSignalSpy finished(&speech, &TextToSpeech::finished);
        speech.setLanguage(language);
        QVERIFY(!speech.speak(text));
        // stop after a failed speak must not emit finished either.
        speech.stop();
        QCOMPARE(finished.count(), 0);
    }

    void fallsBackToTheNextEngineAndAlwaysFinishes()
    {
        // flite speaks English; with no audio device it fails, which also ends the speech.
        SystemTextToSpeech speech({QStringLiteral("no-such-engine"), QStringLiteral("flite")});
        QSignalSpy finished(&speech, &TextToSpeech::finished);
        QVERIFY(speech.speak(QStringLiteral("hello")));
        // The long timeout gives the engine time to start and then fail for lack of an audio
        // device.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    }
};

QTEST_MAIN(TestSystemTextToSpeech)
#include "tst_system_text_to_speech.moc"
