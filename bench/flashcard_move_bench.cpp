// A flashcard move, from the key press to the card painted with the next word, on a topic of
// 200 words answered by a scripted server in this process. Target: one frame, 16 ms.
#include "bench_report.h"
#include "paint_watch.h"
#include "core/json.h"
#include "navigation/navigator.h"
#include "pages/learning/vocab/flashcard_view.h"
#include "pages/learning/vocab/vocab_learning_page.h"
#include "pages/learning/vocab/vocab_learning_view.h"
#include "scripted_app_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One frame at 60 Hz.
constexpr double targetMs = 16;
constexpr int wordCount = 200;
constexpr int moves = 150;

// Builds the answer body for the words route: {"code":200,"data":{"words":[…]}} with ids 1 to 200.
// Every third word (i % 3 == 0) is marked learned, which gives 66 learned words.
QByteArray words()
{
    Json list = Json::array();
    for (int i = 1; i <= wordCount; ++i)
        list.push_back({{"id", i},
                        {"word", "word" + std::to_string(i)},
                        {"translation", "释义 " + std::to_string(i)},
                        {"phonetic", "/wɜːd/"},
                        {"pos", "n."},
                        {"example", "An example sentence for the word number " + std::to_string(i) + "."},
                        {"learned", i % 3 == 0}});
    return QByteArray::fromStdString(Json{{"code", 200}, {"data", {{"words", list}}}}.dump());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("zh")));
    ScriptedAppContext scripted;
    // The path has the same id as topic.id below, so the page's request for its words gets this
    // answer.
    scripted.server.answer("GET", QStringLiteral("/api/learning/topics/7/words/"), TestHttpServer::json(words()));
    LearningTopic topic;
    topic.id = 7;
    topic.name = QStringLiteral("早餐");
    auto* page = new VocabLearningPage(scripted.context, topic);
    scripted.push(page);
    QElapsedTimer wait;
    wait.start();
    // Handles events in 5 ms slices until the words have loaded and the page is shown, for at most
    // 10 s. Timing only starts once the card holds real words.
    while ((page->isLoading() || !page->isVisible()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The card is looked up by object name; PaintWatch sets painted when the card receives a
    // paint.
    QWidget* card = page->findChild<QWidget*>(QStringLiteral("flashcard"));
    PaintWatch watch;
    card->installEventFilter(&watch);

    std::vector<double> samples;
    for (int i = 0; i < moves; ++i) {
        // Right twice, then left: every move is a real change of word.
        const int key = i % 3 == 2 ? Qt::Key_Left : Qt::Key_Right;
        // Runs pending events before the clock starts, so work left over from the previous move is
        // not counted in this one.
        QCoreApplication::processEvents();
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key synchronously, so the page's own handling of it is inside the
        // measured time.
        QApplication::sendEvent(page, &press);
        // A move that never paints stops after about 1000 ms, and that value is recorded instead
        // of the loop hanging.
        while (!watch.painted && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    std::printf("flashcard move on a topic of %d words, key press to the card painted (%d moves):\n",
                wordCount, moves);
    report("median", samples[samples.size() / 2], targetMs);
    // With 150 sorted moves this is index 150 × 95 / 100 = 142.
    report("95th percentile", samples[samples.size() * 95 / 100], targetMs);
    report("worst", samples.back(), targetMs);
    // Only the 95th percentile decides the exit code (2 when over); the median and the worst are
    // reported only.
    return samples[samples.size() * 95 / 100] <= targetMs ? 0 : 2;
}
