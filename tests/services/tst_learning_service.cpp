/*
 * Tests LearningService against a local TestHttpServer. It covers the envelope and record shapes
 * the service accepts, the message each failure carries, credit shortages, request bodies, and
 * when a call is not sent again. Each test builds a Fixture, registers canned answers per method
 * and path, and runs service calls either directly or as a Call stored in a data row. failureOf
 * turns a thrown ServiceFailure into its message, so rows compare plain strings and an empty
 * string means success. bodyOf and dumped let request bodies be compared as JSON text.
 */
#include "await_task.h"
#include "json_literal.h"
#include "memory_token_store.h"
#include "services/learning/learning_service.h"
#include "services/net/api_client.h"
#include "services/net/service_failure.h"
#include "temp_home.h"
#include "test_http_server.h"

#include <QTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

// Members are built in declaration order: home first, then server and store, which client reads,
// then service, which is given client.
struct Fixture {
    Fixture()
        : client({store, server.url(QStringLiteral("/api")).toString(), {2s, std::nullopt, 2s}})
        , service(client)
    {
    }

    TempHome home;
    TestHttpServer server;
    MemoryTokenStore store;
    ApiClient client;
    LearningService service;
};

using Call = std::function<void(LearningService&)>;

// The message of the failure `call` ends in; empty when it succeeds.
QString failureOf(LearningService& service, const Call& call)
{
    try {
        call(service);
    } catch (const ServiceFailure& failure) {
        return failure.message();
    }
    return QString();
}

// Expects the request body to be JSON; tests compare the result through dumped.
Json bodyOf(const TestHttpServer::Request& request)
{
    return Json::parse(request.body.toStdString());
}

// JSON compared as text: QtTest cannot print a JSON value.
QString dumped(const Json& value)
{
    return QString::fromStdString(value.dump());
}

} // namespace

// Lets Call be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Call)

class TestLearningService : public QObject {
    Q_OBJECT

private slots:
    void topicsAreReadFromTheirMember_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("failure");
        // A topic whose user_progress is null is still accepted and counted.
        QTest::newRow("two topics")
            << jsonLiteral("{'code':200,'data':{'topics':[{'id':1,'name':'早餐'},{'id':2,'user_progress':null}]}}")
            << 2 << QString();
        // A missing or non-list topics member yields an empty list with no failure. A data member
        // that is not an object, or any badly typed topic, fails the whole call.
        QTest::newRow("no topics member") << jsonLiteral("{'code':200,'data':{}}") << 0 << QString();
        QTest::newRow("topics not a list") << jsonLiteral("{'code':200,'data':{'topics':'x'}}") << 0
                                           << QString();
        QTest::newRow("data not an object") << jsonLiteral("{'code':200,'data':[1]}") << 0
                                            << "返回数据格式错误";
        QTest::newRow("a topic of wrong types")
            << jsonLiteral("{'code':200,'data':{'topics':[{'id':'1'}]}}") << 0 << "返回数据格式错误";
        QTest::newRow("a topic that is no object")
            << jsonLiteral("{'code':200,'data':{'topics':[3]}}") << 0 << "返回数据格式错误";
        // When the envelope code is not 200, the server's message becomes the failure text.
        QTest::newRow("failed envelope") << jsonLiteral("{'code':500,'message':'维护中'}") << 0
                                         << "维护中";
    }
    void topicsAreReadFromTheirMember()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        QFETCH(QString, failure);
        Fixture fixture;
        fixture.server.answer("GET", "/api/learning/topics/", TestHttpServer::json(answer));
        QList<LearningTopic> topics;
        QCOMPARE(failureOf(fixture.service,
                           [&](LearningService& service) { topics = awaitTask(service.getTopics()); }),
                 failure);
        QCOMPARE(topics.size(), count);
    }

    void formatErrorsNameTheCall_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("failure");
        // Each call's format failure carries a prefix naming that call. The words listing, like
        // the topic listing, uses the bare generic text.
        QTest::newRow("detail without an object")
            << QByteArray("GET") << "/api/learning/topics/9/" << jsonLiteral("{'code':200,'data':null}")
            << Call([](LearningService& s) { awaitTask(s.getTopicDetail(9)); }) << "主题详情返回数据格式错误";
        QTest::newRow("created topic as a list")
            << QByteArray("POST") << "/api/learning/topics/" << jsonLiteral("{'code':200,'data':[]}")
            << Call([](LearningService& s) { awaitTask(s.createTopic("a", "", "B1", "🍳")); })
            << "创建主题返回数据格式错误";
        QTest::newRow("listening of wrong types")
            << QByteArray("POST") << "/api/learning/listening/generate"
            << jsonLiteral("{'code':200,'data':{'title':5}}")
            << Call([](LearningService& s) { awaitTask(s.generateListening(1)); })
            << "生成听力练习返回数据格式错误";
        QTest::newRow("words of wrong types")
            << QByteArray("GET") << "/api/learning/topics/3/words/"
            << jsonLiteral("{'code':200,'data':{'words':[{'learned':true,'sort_order':'1'}]}}")
            << Call([](LearningService& s) { awaitTask(s.getWords(3)); }) << "返回数据格式错误";
        // Feedback given as a string is refused as a format error.
        QTest::newRow("essay feedback as text")
            << QByteArray("POST") << "/api/learning/writing/4/submit"
            << jsonLiteral("{'code':200,'data':{'ai_feedback':'ok'}}")
            << Call([](LearningService& s) { awaitTask(s.submitWriting(4, "essay")); })
            << "提交批改返回数据格式错误";
        // An envelope with no data member at all also counts as a format error.
        QTest::newRow("dictionary without an object")
            << QByteArray("POST") << "/api/learning/dictionary" << jsonLiteral("{'code':200}")
            << Call([](LearningService& s) { awaitTask(s.dictionary("hi")); }) << "词典返回数据格式错误";
    }
    void formatErrorsNameTheCall()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(Call, call);
        QFETCH(QString, failure);
        Fixture fixture;
        fixture.server.answer(method, path, TestHttpServer::json(answer));
        QCOMPARE(failureOf(fixture.service, call), failure);
    }

    void failedExchanges_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("failure");
        QTest::newRow("server message") << TestHttpServer::json(jsonLiteral("{'message':'主题不存在'}"), 404)
                                        << "主题不存在";
        // An empty server message is not passed on; the failure must carry some other text.
        QTest::newRow("empty server message")
            << TestHttpServer::json(jsonLiteral("{'message':''}"), 404) << "transport";
        // With no answer at all, the message comes from the failed exchange itself.
        QTest::newRow("no answer") << TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer)
                                   << "transport";
    }
    void failedExchanges()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, failure);
        Fixture fixture;
        fixture.server.answer("DELETE", "/api/learning/topics/5/", answer);
        const QString message =
            failureOf(fixture.service, [](LearningService& s) { awaitTask(s.deleteTopic(5)); });
        // The "transport" marker is not a message. It asks for any non-empty text other than the
        // delete call's fixed fallback text, since the exact wording is not set by this test.
        if (failure == "transport")
            QVERIFY2(!message.isEmpty() && message != "删除主题失败", qPrintable(message));
        else
            QCOMPARE(message, failure);
    }

    void a402IsAShortageWhateverTheCall_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<Call>("call");
        // The envelope's data carries required 15 and balance 3, which the exception must expose.
        const auto shortage = TestHttpServer::json(
            jsonLiteral("{'code':402,'message':'余额不足','data':{'required':15,'balance':3}}"), 402);
        QTest::newRow("create topic") << QByteArray("POST") << "/api/learning/topics/" << shortage
                                      << Call([](LearningService& s) { awaitTask(s.createTopic("a", "", "B1", "📚")); });
        QTest::newRow("delete topic") << QByteArray("DELETE") << "/api/learning/topics/2/" << shortage
                                      << Call([](LearningService& s) { awaitTask(s.deleteTopic(2)); });
        QTest::newRow("more words") << QByteArray("POST") << "/api/learning/topics/2/generate-words"
                                    << shortage
                                    << Call([](LearningService& s) { awaitTask(s.generateWords(2)); });
        // Envelope code 402 inside an HTTP 400 answer must be treated the same as a 402 status.
        QTest::newRow("code 402 in a 400")
            << QByteArray("POST") << "/api/learning/speaking/start"
            << TestHttpServer::json(jsonLiteral("{'code':402,'data':{'required':15,'balance':3}}"), 400)
            << Call([](LearningService& s) { awaitTask(s.startSpeaking(1, "guided")); });
    }
    void a402IsAShortageWhateverTheCall()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(Call, call);
        Fixture fixture;
        fixture.server.answer(method, path, answer);
        try {
            call(fixture.service);
            QFAIL("no failure");
        } catch (const InsufficientCreditsException& shortage) {
            QCOMPARE(shortage.required(), 15);
            QCOMPARE(shortage.balance(), 3);
        }
    }

    void requestsCarryTheirBodies()
    {
        Fixture fixture;
        const auto ok = TestHttpServer::json(jsonLiteral("{'code':200,'data':{}}"));
        for (const char* path : {"/api/learning/topics/", "/api/learning/topics/8/generate-words",
                                 "/api/learning/reading/6/quiz-submit", "/api/learning/writing/generate-prompt"})
            fixture.server.answer("POST", path, ok);
        // The name keeps its surrounding spaces. The service adds auto_generate_words true and
        // word_count 25 on its own, as the expected body shows.
        awaitTask(fixture.service.createTopic(" 早餐 ", "", "A2", "🍳"));
        awaitTask(fixture.service.generateWords(8));
        // Each pair becomes an answers object with quiz_id and user_answer, in the order given: 11
        // then 12.
        awaitTask(fixture.service.submitReadingQuiz(6, {{11, "B"}, {12, "True"}}));
        // Topic 8 yields topic_id 8 together with fixed limits of 300 and 500 words.
        awaitTask(fixture.service.generateWritingPrompt(8));

        const Json created = bodyOf(fixture.server.requests("POST", "/api/learning/topics/")[0]);
        // The expected text is dumped from parsed JSON, so the layout and line break in the
        // literal do not matter.
        QCOMPARE(dumped(created), dumped(Json::parse(R"({"name":" 早餐 ","description":"","difficulty":"A2",
            "icon":"🍳","auto_generate_words":true,"word_count":25})")));
        QCOMPARE(dumped(bodyOf(fixture.server.requests("POST", "/api/learning/topics/8/generate-words")[0])),
                 QStringLiteral(R"({"word_count":25})"));
        QCOMPARE(dumped(bodyOf(fixture.server.requests("POST", "/api/learning/reading/6/quiz-submit")[0])),
                 QStringLiteral(R"({"answers":[{"quiz_id":11,"user_answer":"B"},{"quiz_id":12,"user_answer":"True"}]})"));
        QCOMPARE(dumped(bodyOf(fixture.server.requests("POST", "/api/learning/writing/generate-prompt")[0])),
                 QStringLiteral(R"({"topic_id":8,"min_words":300,"max_words":500})"));
    }

    // A call without a body still states its length: some servers refuse a POST without one.
    void bodilessPostStatesItsLength()
    {
        Fixture fixture;
        fixture.server.answer("POST", "/api/learning/words/5/mark-learned",
                              TestHttpServer::json(jsonLiteral("{'code':200}")));
        awaitTask(fixture.service.markWordLearned(5));
        const auto request = fixture.server.requests("POST", "/api/learning/words/5/mark-learned")[0];
        QCOMPARE(request.headers.value("content-length"), QByteArray("0"));
        QVERIFY(request.body.isEmpty());
    }

    // The server read the call and may have charged for it before the connection broke: it is
    // not sent again behind the user's back, with a body or without one.
    void chargedCallGoesOutOnceWhenTheConnectionDrops_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Call>("call");
        QTest::newRow("finish speaking, no body")
            << "/api/learning/speaking/3/finish"
            << Call([](LearningService& s) { awaitTask(s.finishSpeaking(3)); });
        QTest::newRow("more words")
            << "/api/learning/topics/2/generate-words"
            << Call([](LearningService& s) { awaitTask(s.generateWords(2)); });
    }
    void chargedCallGoesOutOnceWhenTheConnectionDrops()
    {
        QFETCH(QString, path);
        QFETCH(Call, call);
        Fixture fixture;
        // The connection is cut after the server has read the request but before any answer is
        // written.
        fixture.server.answer("POST", path,
                              TestHttpServer::json("{}").cutAt(TestHttpServer::Cut::beforeAnswer));

        QVERIFY(!failureOf(fixture.service, call).isEmpty());
        // Exactly one recorded request shows there was no retry, both for the row without a body
        // and for the row with one.
        QCOMPARE(fixture.server.requests("POST", path).size(), 1);
    }

    void speakingTurnSendsTheRecordingOrTheText()
    {
        Fixture fixture;
        const QString turnPath = QStringLiteral("/api/learning/speaking/3/turn");
        fixture.server.answer("POST", turnPath,
                              TestHttpServer::json(jsonLiteral("{'code':200,'data':{'user_text':'hi'}}")));
        // A small file with a .wav name is written into the temporary home. Its content is only
        // marker bytes that are checked later in the upload.
        const QString wav = fixture.home.filePath(QStringLiteral("quelm_speak_1.wav"));
        QFile file(wav);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF-bytes");
        file.close();

        // Three turns are sent: a recording path with text, an empty path with text, and neither.
        // The path takes precedence over the text, an empty path falls back to the text, and with
        // neither an empty text is sent.
        awaitTask(fixture.service.speakingTurn(3, wav, QStringLiteral("ignored")));
        awaitTask(fixture.service.speakingTurn(3, QString(), QStringLiteral("typed")));
        awaitTask(fixture.service.speakingTurn(3, std::nullopt, std::nullopt));
        const auto requests = fixture.server.requests("POST", turnPath);
        QCOMPARE(requests.size(), 3);
        // The recording goes as multipart form data, with an audio part named after the file and
        // typed audio/x-wav.
        QVERIFY(requests[0].header("content-type").startsWith("multipart/form-data"));
        QVERIFY(requests[0].body.contains("name=\"audio\"; filename=\"quelm_speak_1.wav\""));
        QVERIFY(requests[0].body.contains("Content-Type: audio/x-wav"));
        QVERIFY(requests[0].body.contains("RIFF-bytes"));
        QCOMPARE(dumped(bodyOf(requests[1])), QStringLiteral(R"({"text":"typed"})"));
        QCOMPARE(dumped(bodyOf(requests[2])), QStringLiteral(R"({"text":""})"));

        // A path to a file that does not exist fails with the turn's own message before anything
        // is sent, so the request count stays at 3.
        QCOMPARE(failureOf(fixture.service,
                           [&](LearningService& s) {
                               awaitTask(s.speakingTurn(3, fixture.home.filePath("gone.wav"), {}));
                           }),
                 QStringLiteral("发送口语内容失败"));
        QCOMPARE(fixture.server.requests("POST", turnPath).size(), 3);
    }

    void generationCallsWaitLonger()
    {
        // AI generation calls get a 30 s send limit and a 120 s receive limit.
        QCOMPARE(*LearningService::_aiOptions().sendTimeout, 30s);
        QCOMPARE(*LearningService::_aiOptions().receiveTimeout, 120s);
        // Both calls return the same address, so _aiOptions hands out one shared instance, not a
        // fresh copy each time.
        QCOMPARE(&LearningService::_aiOptions(), &LearningService::_aiOptions());
    }
};

QTEST_MAIN(TestLearningService)
#include "tst_learning_service.moc"
