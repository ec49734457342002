/*
 * Gives each page and dialog of the app a name and a builder, so a test can walk every screen with
 * sample data. The builders live in one ordered table: names() reads the names from it and build()
 * finds a name and runs its builder over the context. answerSamples() fills the token store, the
 * preferences and the scripted server's answers, so it should run before pages that load data are
 * built. closeAll() clears the navigator and deletes the closed widgets at once, and must run
 * while the ScriptedAppContext still exists.
 */
#include "page_catalogue.h"

#include "app/routes.h"
#include "fake_installer_downloader.h"
#include "fake_installer_hand_off.h"
#include "hotkeys/hotkey_prefs.h"
#include "navigation/navigator.h"
#include "pages/account/email_login_page.h"
#include "pages/account/password_reset_page.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_page.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/privacy/deletion_request_dialog.h"
#include "pages/settings/hot_key_dialog.h"
#include "pages/translate/my_home_page.h"
#include "pages/translate/onboarding_dialog.h"
#include "pages/update/mandatory_update_dialog.h"
#include "providers/main_tab_controller.h"
#include "services/auth/token_store.h"
#include "shell/main_shell.h"
#include "test_jwt.h"
#include "widgets/confirm_charge_dialog.h"
#include "widgets/insufficient_credits_dialog.h"
#include "widgets/sign_in_prompt_dialog.h"
#include "widgets/support_ticket_dialog.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reused by sampleTopic(), the delete-topic dialog and the topic list answer, so every screen that
// shows this topic shows the same name.
const QString longTopicName =
    u"Ordering breakfast, coffee and pastries at a busy neighbourhood café on a Saturday"_s;

// Id 9 and wordCount 5 match the answers for /api/learning/topics/9/ and its words in
// answerSamples(), which list five word ids.
LearningTopic sampleTopic()
{
    LearningTopic topic;
    topic.id = 9;
    topic.name = longTopicName;
    topic.description = u"点咖啡、甜点和结账时的常用表达"_s;
    topic.icon = u"🍳"_s;
    topic.wordCount = 5;
    return topic;
}

// Splices `data` into the body as raw bytes, so it must be valid JSON on its own: envelope("{}")
// gives {"code":200,"data":{}}.
TestHttpServer::Answer envelope(const QByteArray& data)
{
    return TestHttpServer::json("{\"code\":200,\"data\":" + data + "}");
}

// A hotkey callback that gives false for any hotkey and registers nothing; the settings route and
// the hot-key dialog get it as their callback.
QCoro::Task<bool> refuse(HotKey)
{
    co_return false;
}

using Build = std::function<QWidget*(AppContext&)>;

// A function-local static, built once on the first call. The vector keeps the order that names()
// reports. Each builder returns a new widget with no parent, which the caller then owns.
const std::vector<std::pair<QString, Build>>& catalogue()
{
    static const std::vector<std::pair<QString, Build>> pages{
        {u"shell"_s,
         [](AppContext& c) {
             // The home page is built now, while the learning home page is built by the shell
             // through the factory; the factory holds `c` by reference, so the context must
             // outlive the shell.
             return new MainShell(c.mainTabController(), new MyHomePage(c, u"Quelm"_s),
                                  [&c] { return new LearningHomePage(c); });
         }},
        {u"email-login"_s, [](AppContext& c) { return new EmailLoginPage(c); }},
        {u"password-reset"_s, [](AppContext& c) { return new PasswordResetPage(c); }},
        {u"profile"_s, [](AppContext& c) { return Routes::profile(c); }},
        {u"plans"_s, [](AppContext& c) { return Routes::plans(c); }},
        {u"credit-ledger"_s, [](AppContext& c) { return Routes::creditLedger(c); }},
        {u"dictionary"_s, [](AppContext& c) { return Routes::dictionary(c); }},
        // Images come from an origin where nobody answers.
        {u"history"_s, [](AppContext& c) { return new HistoryPage(c, u"http://127.0.0.1:9"_s); }},
        {u"history-detail"_s,
         [](AppContext& c) {
             // A two-word translation saved in its stored JSON form, the form in which a history
             // entry is kept.
             const QString stored =
                 TranslationResult(200, u"ok"_s,
                                   QList<TranslationWord>{
                                       TranslationWord(u"take off"_s, u"起飞"_s),
                                       TranslationWord(u"boarding pass"_s, u"登机牌"_s)})
                     .toStoredJsonText();
             // History entry 7, with an empty second field and the current time, opened through
             // HistoryDetailPage::local.
             return new HistoryDetailPage(
                 c, HistoryDetailPage::local(
                        HistoryItem(7, QString(), stored, QDateTime::currentDateTime())));
         }},
        {u"vocabulary"_s, [](AppContext& c) { return Routes::vocabulary(c); }},
        {u"settings"_s, [](AppContext& c) { return Routes::settings(c, refuse, refuse); }},
        {u"about"_s, [](AppContext& c) { return Routes::about(c); }},
        {u"learning-home"_s, [](AppContext& c) { return new LearningHomePage(c); }},
        {u"create-topic"_s, [](AppContext& c) { return new CreateTopicPage(c); }},
        {u"topic-detail"_s, [](AppContext& c) { return new TopicDetailScreen(c, sampleTopic()); }},
        {u"vocab-learning"_s,
         [](AppContext& c) {
             // The five learning modes share the sample topic and differ only in the skill;
             // answerSamples() answers the generate and start calls they make.
             return Routes::learningMode(c, LearningSkill::vocabulary, sampleTopic());
         }},
        {u"listening"_s,
         [](AppContext& c) {
             return Routes::learningMode(c, LearningSkill::listening, sampleTopic());
         }},
        {u"reading"_s,
         [](AppContext& c) {
             return Routes::learningMode(c, LearningSkill::reading, sampleTopic());
         }},
        {u"writing"_s,
         [](AppContext& c) {
             return Routes::learningMode(c, LearningSkill::writing, sampleTopic());
         }},
        {u"speaking"_s,
         [](AppContext& c) {
             return Routes::learningMode(c, LearningSkill::speaking, sampleTopic());
         }},
        {u"onboarding-dialog"_s,
         [](AppContext&) { return new OnboardingDialog(u"Ctrl+Alt+Shift+C"_s); }},
        {u"confirm-charge-dialog"_s,
         [](AppContext&) {
             return new ConfirmChargeDialog(u"生成单词"_s, u"将消耗 15 点岚露。"_s);
         }},
        {u"insufficient-credits-dialog"_s,
         [](AppContext&) { return new InsufficientCreditsDialog(3, 15, u"岚露"_s); }},
        {u"sign-in-dialog"_s, [](AppContext&) { return new SignInPromptDialog; }},
        {u"support-ticket-dialog"_s, [](AppContext&) { return new SupportTicketDialog; }},
        {u"deletion-request-dialog"_s, [](AppContext&) { return new DeletionRequestDialog; }},
        {u"delete-topic-dialog"_s,
         [](AppContext&) { return new DeleteTopicDialog(longTopicName); }},
        {u"hot-key-dialog"_s,
         [](AppContext& c) {
             // Opens for the screenshot hotkey with both default keys; it is given `refuse`, so
             // that callback always gives false.
             return new HotKeyDialog(c, HotKeyKind::screenshot, defaultScreenshotHotKey(),
                                     defaultClipboardHotKey(), refuse);
         }},
        {u"update-dialog"_s,
         [](AppContext&) {
             // The update's version, notes and download address, with fake downloader and hand-off
             // objects and a callback that ignores its int.
             return new MandatoryUpdateDialog(
                 {u"2.0.0"_s, u"Faster start\nClearer focus rings"_s,
                  u"https://updates.example.com/releases/Quelm-Setup-2.0.0.exe"_s},
                 std::make_shared<FakeInstallerDownloader>(),
                 std::make_shared<FakeInstallerHandOff>(), [](int) {});
         }},
    };
    // A reference to the static table, which stays valid for the rest of the process.
    return pages;
}

} // namespace

namespace PageCatalogue {

// Copies the names in table order.
QStringList names()
{
    QStringList all;
    for (const auto& [name, build] : catalogue())
        all.append(name);
    return all;
}

// Both tokens go into the in-memory store that the client reads. The access token expires one hour
// from now, so it stays unexpired while the tests run.
void answerSamples(ScriptedAppContext& app)
{
    app.store.set(QString::fromLatin1(TokenStore::accessTokenKey),
                  testJwtExpiringAt(QDateTime::currentSecsSinceEpoch() + 3600));
    app.store.set(QString::fromLatin1(TokenStore::refreshTokenKey), u"r1"_s);
    // The first-run guide would cover the home page.
    app.context.preferences().setValue("onboarding_seen_v1", true);
    // The paths carry "/api" because the ScriptedAppContext client's base URL ends in it. Each
    // answer() call replaces any earlier answer for the same method and path.
    TestHttpServer& server = app.server;
    // The two adjacent raw literals join into one body, with no break inside the email. The line
    // breaks inside the raw literals are only JSON whitespace.
    server.answer("GET", u"/api/user/profile"_s,
                  envelope(R"({"id":7,"nickname":"Maximiliana Alexandrovna Konstantinopolskaya",
                  "email":"maximiliana.konstantinopolskaya.the.third@)"
                           R"(very-long-company-domain.example.com"})"));
    // Replaces the 401 that the ScriptedAppContext constructor set for this path, so the balance
    // loads as 1250.
    server.answer("GET", u"/api/auth/credit/info"_s,
                  envelope(R"({"credit_balance":1250,"subscription_plan":"premium",
                  "subscription_end_date":"2027-03-07T08:05:00Z"})"));
    server.answer("GET", u"/api/auth/credit/ledger"_s,
                  envelope(R"({"items":[{"id":1,"amount":-3,"description":"翻译",
                  "created_at":"2025-03-07T08:05:00Z"},{"id":2,"amount":500,
                  "transaction_type":"purchase",
                  "description":"A very long description of a purchase of credits that goes on",
                  "created_at":"2025-03-08T08:05:00Z"}]})"));
    // The long name goes in as UTF-8 between raw pieces; it has no quote or backslash, so the JSON
    // stays valid. Topic 9 has progress, while topic 1 is a preset without it.
    server.answer("GET", u"/api/learning/topics/"_s,
                  envelope(R"({"topics":[{"id":9,"name":")" + longTopicName.toUtf8()
                           + R"(","description":"点咖啡、甜点和结账时的常用表达","difficulty":"B1",
                  "icon":"🍳","is_preset":false,"word_count":5,"user_progress":{"vocab_learned":2,
                  "vocab_total":5,"overall_progress":20}},{"id":1,"name":"早餐","description":"点餐",
                  "difficulty":"A1","icon":"🍳","is_preset":true}]})"));
    // Detail for the sample topic: five word ids and the same 2-of-5 progress as in the list.
    server.answer("GET", u"/api/learning/topics/9/"_s,
                  envelope(R"({"id":9,"words":[1,2,3,4,5],"progress":{"vocab_learned":2,
                  "vocab_total":5,"overall_progress":20}})"));
    // Only the first word has every field; the later ones drop fields one after another, so pages
    // meet words with missing phonetic, example or part of speech.
    server.answer("GET", u"/api/learning/topics/9/words/"_s,
                  envelope(R"({"words":[{"id":1,"word":"breakfast","translation":"早饭；早餐",
                  "phonetic":"/ˈbrɛkfəst/","pos":"n.","example":"We had breakfast at seven.",
                  "learned":true},{"id":2,"word":"cereal","translation":"麦片","pos":"n."},
                  {"id":3,"word":"toast","translation":"烤面包"},{"id":4,"word":"omelette",
                  "translation":"煎蛋卷"},{"id":5,"word":"marmalade","translation":"橘子酱"}]})"));
    // One body serves both listening and reading. Its three quizzes are one with no question_type,
    // one dictation and one true/false.
    const QByteArray exercise = R"({"id":3,"title":"A morning at the café","content":"Passage.",
        "duration_seconds":118,"word_count":480,"quizzes":[{"id":1,"question":"Who pays?",
        "options":["a) the waiter","b) the guest"]},{"id":2,"question_type":"dictation",
        "question":"Write what you hear"},{"id":3,"question_type":"true_false",
        "question":"It rains.","options":["True","False"]}]})";
    server.answer("POST", u"/api/learning/listening/generate"_s, envelope(exercise));
    server.answer("POST", u"/api/learning/reading/generate"_s, envelope(exercise));
    server.answer("POST", u"/api/learning/writing/generate-prompt"_s,
                  envelope(R"({"id":42,"prompt":"Describe your breakfast.",
                  "guiding_questions":["What do you eat?"],"key_vocabulary":[{"word":"toast"}]})"));
    server.answer("POST", u"/api/learning/speaking/start"_s,
                  envelope(R"({"id":5,"mode":"guided","scenario_title":"At the café",
                  "scenario_description":"Order a drink.","target_turns":6,
                  "turns":[{"role":"assistant","text":"Hello! What would you like?"}]})"));
}

// Linear search in table order, so the first match wins. The widget is built over app.context and
// is owned by the caller.
QWidget* build(const QString& name, ScriptedAppContext& app)
{
    for (const auto& [known, make] : catalogue()) {
        if (known == name)
            return make(app.context);
    }
    return nullptr;
}

// Clearing the navigator queues the pages for deferred deletion. Sending the posted DeferredDelete
// events runs those deletions now, before the context can be destroyed, instead of on a later turn
// of the event loop.
void closeAll(ScriptedAppContext& app)
{
    app.window.navigator().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace PageCatalogue
