/*
 * Shows one named state of the learning pages against a scripted HTTP server and saves a picture
 * of the window. `main` checks the state and the `--shot` argument, then registers default answers
 * for topics, topic detail, words and dictionary, and overrides some of them per state. It builds
 * the page through the writing/speaking module first, then by the state's prefix, and hands
 * comprehension states to their own module. A 700 ms timer drives the page into its state, and a
 * 1600 ms timer grabs the window and exits with 0 on a saved picture or 1 otherwise.
 */
#include "comprehension_preview.h"
#include "config/market_config.h"
#include "core/async.h"
#include "navigation/navigator.h"
#include "pages/dictionary/dictionary_page.h"
#include "pages/learning/vocab/quiz_view.h"
#include "pages/learning/vocab/vocab_learning_page.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_card.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/learning/topics/topic_more_button.h"
#include "scripted_app_context.h"
#include "shell/main_window.h"
#include "theme/quelm_theme.h"
#include "writing_speaking_states.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

// Five topics covering no progress, partial progress and completed. The first, id 9, is non-preset
// and has progress; it matches the detail path and `sampleTopic`, and the delete states act on the
// first card.
const QByteArray sampleTopics = R"({"code":200,"data":{"topics":[
 {"id":9,"name":"咖啡馆点单","description":"点咖啡、甜点和结账时的常用表达","difficulty":"B1","icon":"🍳","is_preset":false,"word_count":25,
  "user_progress":{"vocab_learned":12,"vocab_total":25,"writings_completed":1,"overall_progress":44}},
 {"id":1,"name":"早餐","description":"点餐、食物和早晨的习惯","difficulty":"A1","icon":"🍳","is_preset":true},
 {"id":2,"name":"旅行","description":"机场、酒店、问路和观光","difficulty":"A2","icon":"✈️","is_preset":true,"word_count":25,
  "user_progress":{"vocab_learned":25,"vocab_total":25,"writings_completed":1,"readings_completed":2,"listenings_completed":1,"speakings_completed":1,"overall_progress":100,"is_completed":true}},
 {"id":3,"name":"天气","description":"天气预报、季节和气温","difficulty":"B2","icon":"🏠","is_preset":true,"word_count":25,
  "user_progress":{"vocab_learned":4,"vocab_total":25,"overall_progress":8}},
 {"id":4,"name":"工作","description":"办公室、会议和同事","difficulty":"C1","icon":"💼","is_preset":true}]}})";

// Detail for topic 9, with 25 word ids matching its vocab_total of 25.
const QByteArray sampleDetail =
    R"({"code":200,"data":{"id":9,"name":"咖啡馆点单","description":"点咖啡、甜点和结账时的常用表达","difficulty":"B1","icon":"🍳","is_preset":false,
 "words":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25],
 "progress":{"vocab_learned":12,"vocab_total":25,"writings_completed":1,"overall_progress":44}}})";

// Served only for detail-completed, where the page's topic is also made preset.
const QByteArray completedDetail = R"({"code":200,"data":{"is_preset":true,"words":[1,2,3],
 "progress":{"vocab_learned":3,"vocab_total":3,"writings_completed":1,"readings_completed":1,"listenings_completed":1,"speakings_completed":1,"overall_progress":100,"is_completed":true}}})";

// Every page built here uses topic 9. `preset` is true only for detail-completed.
LearningTopic sampleTopic(bool preset)
{
    LearningTopic topic;
    topic.id = 9;
    topic.name = QStringLiteral("咖啡馆点单");
    topic.description = QStringLiteral("点咖啡、甜点和结账时的常用表达");
    topic.icon = QStringLiteral("🍳");
    topic.isPreset = preset;
    return topic;
}

// The five words of topic 9. Some lack an example and only the first is learned, so both cases
// show on the vocab cards.
const QByteArray sampleWords = R"({"code":200,"data":{"words":[
 {"id":1,"word":"breakfast","translation":"早饭；早餐","phonetic":"/ˈbrɛkfəst/","pos":"n.","example":"We had breakfast at seven.","example_cn":"我们七点吃的早饭。","learned":true},
 {"id":2,"word":"cereal","translation":"谷类食物；麦片","phonetic":"/ˈsɪəriəl/","pos":"n.","example":"She eats cereal with milk.","learned":false},
 {"id":3,"word":"toast","translation":"烤面包","phonetic":"/təʊst/","pos":"n.","example":"","learned":false},
 {"id":4,"word":"omelette","translation":"煎蛋卷","phonetic":"/ˈɒmlət/","pos":"n.","example":"He cooked an omelette.","learned":false},
 {"id":5,"word":"marmalade","translation":"橘子酱","phonetic":"/ˈmɑːməleɪd/","pos":"n.","example":"","learned":false}]}})";

// The third entry has only a translation, to show an entry without phonetic, part of speech or
// example.
const QByteArray sampleEntries = R"({"code":200,"data":{"direction":"en2cn","words":[
 {"original":"breakfast","translation":"早饭；早点","phonetic":"/bɹˈɛkfəst/","pos":"n.","example":"a good breakfast is the best start to the day"},
 {"original":"eat","translation":"吃","phonetic":"/ˈiːt/","pos":"v.","example":"She was eating a banana","example_cn":"她在吃香蕉"},
 {"original":"home","translation":"家；住宅"}]}})";

// The states built in this file. The comprehension and writing/speaking modules supply the rest,
// and the usage line joins all three lists.
const QStringList states{
    "home-loading",       "home-error",        "home-empty",   "home-list",
    "home-delete-dialog", "home-deleting",     "create",       "create-blank",
    "create-submitting",  "detail-refreshing", "detail",       "detail-completed",
    "vocab-front",        "vocab-back",        "quiz-feedback", "dictionary-empty",
    "dictionary-results", "dictionary-error"};

} // namespace

// learning_preview STATE --shot FILE: shows one state of the learning pages and saves the window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();
    // The market picks the language: cn gives Chinese, anything else English. It is set as the
    // default locale and, below, on the main window.
    const QLocale language(MarketConfig::market() == AppMarket::cn ? QStringLiteral("zh") : QStringLiteral("en"));
    QLocale::setDefault(language);
    const QStringList arguments = QApplication::arguments();
    // A missing state argument gives an empty string, which no list holds, so the usage line is
    // printed.
    const QString state = arguments.value(1);
    const qsizetype shotAt = arguments.indexOf(QStringLiteral("--shot"));
    const bool known = states.contains(state) || ComprehensionPreview::states().contains(state)
                       || WritingSpeakingStates::names.contains(state);
    // `--shot` must be present and followed by a file name. When `--shot` is the last argument,
    // shotAt + 1 equals the argument count.
    if (!known || shotAt < 0 || shotAt + 1 >= arguments.size()) {
        std::fprintf(stderr, "usage: learning_preview %s --shot FILE.png\n",
                     qPrintable((states + ComprehensionPreview::states() + WritingSpeakingStates::names)
                                    .join(QLatin1Char('|'))));
        // Exit code 2 marks wrong usage, apart from 0 and 1 for the shot's outcome.
        return 2;
    }
    const QString shot = arguments[shotAt + 1];

    ScriptedAppContext scripted;
    scripted.context.mainWindow().setLocale(language);
    TestHttpServer& server = scripted.server;
    const QString topicsPath = QStringLiteral("/api/learning/topics/");
    const QString detailPath = QStringLiteral("/api/learning/topics/9/");
    // The 60 s delay outlasts the 1.6 s shot, so the page is still showing its loading or busy
    // view when grabbed.
    const auto slow = [](const QByteArray& body) {
        return TestHttpServer::json(body).delayedBy(60s);
    };
    // Delete and create get slow answers, so home-deleting and create-submitting are captured
    // mid-request.
    server.answer("GET", topicsPath, TestHttpServer::json(sampleTopics));
    server.answer("GET", detailPath, TestHttpServer::json(sampleDetail));
    server.answer("DELETE", detailPath, slow(R"({"code":200})"));
    server.answer("POST", topicsPath, slow(R"({"code":200,"data":{}})"));
    // For these states the topics or detail request gets another answer: slow for loading and
    // refreshing, a 500 error, an empty list, or the completed detail.
    if (state == "home-loading")
        server.answer("GET", topicsPath, slow(sampleTopics));
    else if (state == "home-error")
        server.answer("GET", topicsPath,
                      TestHttpServer::json(
                          R"({"code":500,"message":"服务器暂时无法连接，请稍后再试"})", 500));
    else if (state == "home-empty")
        server.answer("GET", topicsPath,
                      TestHttpServer::json(R"({"code":200,"data":{"topics":[]}})"));
    else if (state == "detail-refreshing")
        server.answer("GET", detailPath, slow(sampleDetail));
    else if (state == "detail-completed")
        server.answer("GET", detailPath, TestHttpServer::json(completedDetail));
    server.answer("GET", QStringLiteral("/api/learning/topics/9/words/"), TestHttpServer::json(sampleWords));
    // Only dictionary-error gets a 422; every other state gets the sample entries.
    server.answer("POST", QStringLiteral("/api/learning/dictionary"),
                  state == "dictionary-error"
                      ? TestHttpServer::json(R"({"code":422,"message":"Nothing was found in the dictionary"})", 422)
                      : TestHttpServer::json(sampleEntries));

    MainWindow& window = scripted.window;
    window.resize(MainWindow::initialSize);
    // The writing/speaking module returns null for states it does not own, and only then are the
    // prefixes here tried.
    QWidget* page = WritingSpeakingStates::open(scripted, state, sampleTopic(false));
    if (!page) {
        // Comprehension states start with "listening" or "reading", so none of the prefixes above
        // catch them. Every remaining state (detail, detail-refreshing, detail-completed) gets the
        // detail screen.
        if (state.startsWith("home"))
            page = new LearningHomePage(scripted.context);
        else if (state.startsWith("create"))
            page = new CreateTopicPage(scripted.context);
        else if (state.startsWith("vocab") || state.startsWith("quiz"))
            page = new VocabLearningPage(scripted.context, sampleTopic(false));
        else if (state.startsWith("dictionary"))
            page = new DictionaryPage(scripted.context);
        else if (ComprehensionPreview::states().contains(state))
            page = ComprehensionPreview::open(scripted, state);
        else
            page = new TopicDetailScreen(scripted.context, sampleTopic(state == "detail-completed"));
    }
    scripted.push(page);

    // The callback runs inside `app.exec()`, so the locals it captures by reference are still
    // alive. The writing/speaking `act` is called for every state, and it does nothing for states
    // that are not its own.
    QTimer::singleShot(700, page, [&, page] {
        WritingSpeakingStates::act(page, state);
        if (state == "home-delete-dialog" || state == "home-deleting") {
            auto* home = static_cast<LearningHomePage*>(page);
            // Opens the delete dialog through the first card's menu. For home-deleting the dialog
            // is accepted 300 ms later, which sends the slow DELETE.
            home->view().cards().constFirst()->moreButton()->deleteAction()->trigger();
            if (state == "home-deleting")
                QTimer::singleShot(300, page,
                                   [&window] { window.findChild<DeleteTopicDialog*>()->accept(); });
        } else if (state == "create-blank" || state == "create-submitting") {
            auto* create = static_cast<CreateTopicPage*>(page);
            // create-blank submits the empty form; create-submitting fills in name, difficulty and
            // icon first, then submits into the slow POST.
            if (state == "create-submitting") {
                create->nameField()->setText(QStringLiteral("咖啡馆点单"));
                create->chooseDifficulty(QStringLiteral("A2"));
                create->chooseIcon(QStringLiteral("🎯"));
            }
            // The coroutine is started and not awaited, since the timer callback cannot wait for
            // it.
            fireAndForget(create->_submit(), QStringLiteral("preview: "));
        } else if (state == "vocab-back") {
            QTest::keyClick(page, Qt::Key_Space);
        } else if (state == "quiz-feedback") {
            auto* vocab = static_cast<VocabLearningPage*>(page);
            // Switches to the quiz and picks the first option whose id differs from the current
            // quiz word, so the answer is wrong and feedback shows. For example, with option ids
            // 3, 1, 4, 2 and question id 3, it picks index 1.
            vocab->switchMode();
            const QList<TopicWord>& options = vocab->currentQuizOptions();
            const qint64 question = vocab->quizDeck()[vocab->position()].id;
            const auto wrong = std::find_if(options.begin(), options.end(),
                                            [question](const TopicWord& word) { return word.id != question; });
            vocab->selectQuizOption(int(wrong - options.begin()));
        } else if (state == "dictionary-results" || state == "dictionary-error") {
            auto* dictionary = static_cast<DictionaryPage*>(page);
            // The query is answered by the fixed sample entries, or by the 422 for
            // dictionary-error, whatever text is sent.
            dictionary->queryField().setText(QStringLiteral("I eat breakfast at home"));
            fireAndForget(dictionary->_translate(), QStringLiteral("preview: "));
        } else if (ComprehensionPreview::states().contains(state)) {
            ComprehensionPreview::act(page, state);
        }
    });
    // Fires 900 ms after the act timer, leaving time for the page's answers and the comprehension
    // scroll at 1200 ms.
    QTimer::singleShot(1600, &window, [&window, shot] {
        const bool saved = window.grab().save(shot);
        QApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
