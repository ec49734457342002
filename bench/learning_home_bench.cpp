// The learn tab's first frame with 50 topics: from building the tab's page to the list painted
// on screen, the topics answered at once by a scripted server in this process. Target: 100 ms.
#include "bench_report.h"
#include "core/json.h"
#include "navigation/navigator.h"
#include "pages/learning/topics/learning_home_page.h"
#include "scripted_app_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double targetMs = 100;
constexpr int rounds = 7;
constexpr int topicCount = 50;

QByteArray fiftyTopics()
{
    Json topics = Json::array();
    for (int i = 0; i < topicCount; ++i) {
        topics.push_back(
            {{"id", i + 1},
             {"name", "主题 " + std::to_string(i + 1)},
             {"description", "点餐、食物和早晨的习惯，以及更多日常用语"},
             {"difficulty", i % 2 ? "A2" : "B1"},
             {"icon", "🍳"},
             {"is_preset", i < 5},
             {"word_count", 25},
             {"user_progress",
              {{"vocab_learned", i % 11}, {"vocab_total", 25}, {"overall_progress", i * 2}}}});
    }
    return QByteArray::fromStdString(Json{{"code", 200}, {"data", {{"topics", topics}}}}.dump());
}

// Waits until `widget` has painted once after `ready` holds.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> ready)
        : _ready(std::move(ready))
    {
    }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && _ready())
            painted = true;
        return false;
    }

private:
    std::function<bool()> _ready;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("zh")));
    ScriptedAppContext scripted;
    scripted.server.answer("GET", QStringLiteral("/api/learning/topics/"),
                           TestHttpServer::json(fiftyTopics()));
    scripted.window.show();

    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        auto* page = new LearningHomePage(scripted.context);
        // A long list is built a screenful at a time: the first frame shows the first cards.
        FirstPaint watch([page] { return !page->view().cards().isEmpty(); });
        page->view().listPage()->installEventFilter(&watch);
        scripted.window.navigator().setRoot(page);
        while (!watch.painted && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        page->view().listPage()->removeEventFilter(&watch);
        // The app builds the tab once; here each round's page goes before the next is built.
        // Outside a running event loop deleteLater() never comes, and every earlier page would
        // stay in the window for the next rounds to show, hide and walk past.
        scripted.window.navigator().setRoot(new QWidget);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The first round also loads fonts and the icon artwork: it is the tab's real first opening.
    const double first = samples.front();
    std::vector<double> later(samples.begin() + 1, samples.end());
    std::sort(later.begin(), later.end());
    std::printf("learn tab with %d topics, from building the page to the painted list:\n",
                topicCount);
    report("first opening", first, targetMs);
    report("later openings, median", later[later.size() / 2], targetMs);
    report("later openings, worst", later.back(), targetMs);
    return std::max(first, later.back()) <= targetMs ? 0 : 2;
}
