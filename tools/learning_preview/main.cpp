#include "core/async.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_card.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/learning/topics/topic_more_button.h"
#include "scripted_app_context.h"
#include "shell/main_window.h"
#include "theme/quelm_theme.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

using namespace std::chrono_literals;

namespace {

const QByteArray sampleTopics = R"({"code":200,"data":{"topics":[
 {"id":9,"name":"咖啡馆点单","description":"点咖啡、甜点和结账时的常用表达","difficulty":"B1","icon":"🍳","is_preset":false,"word_count":25,
  "user_progress":{"vocab_learned":12,"vocab_total":25,"writings_completed":1,"overall_progress":44}},
 {"id":1,"name":"早餐","description":"点餐、食物和早晨的习惯","difficulty":"A1","icon":"🍳","is_preset":true},
 {"id":2,"name":"旅行","description":"机场、酒店、问路和观光","difficulty":"A2","icon":"✈️","is_preset":true,"word_count":25,
  "user_progress":{"vocab_learned":25,"vocab_total":25,"writings_completed":1,"readings_completed":2,"listenings_completed":1,"speakings_completed":1,"overall_progress":100,"is_completed":true}},
 {"id":3,"name":"天气","description":"天气预报、季节和气温","difficulty":"B2","icon":"🏠","is_preset":true,"word_count":25,
  "user_progress":{"vocab_learned":4,"vocab_total":25,"overall_progress":8}},
 {"id":4,"name":"工作","description":"办公室、会议和同事","difficulty":"C1","icon":"💼","is_preset":true}]}})";

const QByteArray sampleDetail =
    R"({"code":200,"data":{"id":9,"name":"咖啡馆点单","description":"点咖啡、甜点和结账时的常用表达","difficulty":"B1","icon":"🍳","is_preset":false,
 "words":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25],
 "progress":{"vocab_learned":12,"vocab_total":25,"writings_completed":1,"overall_progress":44}}})";

const QByteArray completedDetail = R"({"code":200,"data":{"is_preset":true,"words":[1,2,3],
 "progress":{"vocab_learned":3,"vocab_total":3,"writings_completed":1,"readings_completed":1,"listenings_completed":1,"speakings_completed":1,"overall_progress":100,"is_completed":true}}})";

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

const QStringList states{
    "home-loading",       "home-error",        "home-empty", "home-list",
    "home-delete-dialog", "home-deleting",     "create",     "create-blank",
    "create-submitting",  "detail-refreshing", "detail",     "detail-completed"};

} // namespace

// learning_preview STATE --shot FILE: shows one state of the learning pages and saves the window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();
    QLocale::setDefault(QLocale(QStringLiteral("zh")));
    const QStringList arguments = QApplication::arguments();
    const QString state = arguments.value(1);
    const qsizetype shotAt = arguments.indexOf(QStringLiteral("--shot"));
    if (!states.contains(state) || shotAt < 0 || shotAt + 1 >= arguments.size()) {
        std::fprintf(stderr, "usage: learning_preview %s --shot FILE.png\n",
                     qPrintable(states.join(QLatin1Char('|'))));
        return 2;
    }
    const QString shot = arguments[shotAt + 1];

    ScriptedAppContext scripted;
    scripted.context.mainWindow().setLocale(QLocale(QStringLiteral("zh")));
    TestHttpServer& server = scripted.server;
    const QString topicsPath = QStringLiteral("/api/learning/topics/");
    const QString detailPath = QStringLiteral("/api/learning/topics/9/");
    const auto slow = [](const QByteArray& body) {
        return TestHttpServer::json(body).delayedBy(60s);
    };
    server.answer("GET", topicsPath, TestHttpServer::json(sampleTopics));
    server.answer("GET", detailPath, TestHttpServer::json(sampleDetail));
    server.answer("DELETE", detailPath, slow(R"({"code":200})"));
    server.answer("POST", topicsPath, slow(R"({"code":200,"data":{}})"));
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

    MainWindow& window = scripted.window;
    window.resize(MainWindow::initialSize);
    QWidget* page = nullptr;
    if (state.startsWith("home"))
        page = new LearningHomePage(scripted.context);
    else if (state.startsWith("create"))
        page = new CreateTopicPage(scripted.context);
    else
        page = new TopicDetailScreen(scripted.context, sampleTopic(state == "detail-completed"));
    scripted.push(page);

    QTimer::singleShot(700, page, [&, page] {
        if (state == "home-delete-dialog" || state == "home-deleting") {
            auto* home = static_cast<LearningHomePage*>(page);
            home->view().cards().constFirst()->moreButton()->deleteAction()->trigger();
            if (state == "home-deleting")
                QTimer::singleShot(300, page,
                                   [&window] { window.findChild<DeleteTopicDialog*>()->accept(); });
        } else if (state == "create-blank" || state == "create-submitting") {
            auto* create = static_cast<CreateTopicPage*>(page);
            if (state == "create-submitting") {
                create->nameField()->setText(QStringLiteral("咖啡馆点单"));
                create->chooseDifficulty(QStringLiteral("A2"));
                create->chooseIcon(QStringLiteral("🎯"));
            }
            fireAndForget(create->_submit(), QStringLiteral("preview: "));
        }
    });
    QTimer::singleShot(1600, &window, [&window, shot] {
        const bool saved = window.grab().save(shot);
        QApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
