/*
 * Checks ThreadedTextToSpeech with a fake backend. The factory passed in runs on a separate worker
 * thread. Setters, speak and stop are forwarded to the backend in order, and finished emitted by
 * the backend reaches the wrapper's own signal.
 */
#include "fake_text_to_speech.h"
#include "platform/threaded_text_to_speech.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

// Speech runs on its own thread: the caller never waits on the engine, and the engine sees
// every call in order, on that thread.
class TestThreadedTextToSpeech : public QObject {
    Q_OBJECT

private slots:
    void callsReachTheBackendOnItsThreadAndFinishedComesBack()
    {
        FakeTextToSpeech* backend = nullptr;
        QThread* backendThread = nullptr;
        // The factory records the backend and its thread. The checks right after construction need
        // both to be set by then.
        ThreadedTextToSpeech speech([&] {
            auto made = std::make_unique<FakeTextToSpeech>();
            backend = made.get();
            backendThread = QThread::currentThread();
            return made;
        });
        QVERIFY(backend);
        QVERIFY(backendThread != QThread::currentThread());

        QSignalSpy finished(&speech, &TextToSpeech::finished);
        speech.setLanguage(QStringLiteral("zh-CN"));
        speech.setRate(0.45);
        QVERIFY(speech.speak(QStringLiteral("你好")));
        speech.stop();
        // stop is the last call, so once it has arrived, order of delivery means the earlier calls
        // have arrived too.
        QTRY_COMPARE(backend->stops, 1);
        QCOMPARE(backend->language, QStringLiteral("zh-CN"));
        QCOMPARE(backend->rate, std::optional<double>(0.45));
        QCOMPARE(backend->spoken, QStringList{QStringLiteral("你好")});

        // invokeMethod runs finishSpeaking on the backend's thread, so finished starts out there
        // and must cross back to the wrapper.
        QMetaObject::invokeMethod(backend, &FakeTextToSpeech::finishSpeaking);
        QTRY_COMPARE(finished.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestThreadedTextToSpeech)
#include "tst_threaded_text_to_speech.moc"
