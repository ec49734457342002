// Measures the history page over a large local history and prints each figure beside its
// target:
//   history_page_bench [ENTRIES [WORDS]]     defaults: 10000 entries of 30 words
// Needs a display (run it under scripts/lib/desktop-session.sh).
#include "app/app_context.h"
#include "bench_report.h"
#include "fake_platform_services.h"
#include "history_samples.h"
#include "measured_application.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/history/history_list_model.h"
#include "pages/history/history_page.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "shell/main_window.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using BenchApplication = MeasuredApplication<QApplication>;

// Takes the second field of /proc/self/statm, which counts resident pages, and converts it to MB
// using the page size. For example, 25600 pages of 4096 bytes give 100 MB. Gives 0 when the file
// can't be opened or has fewer than two fields.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// Notes the time of the first paint of the list viewport once the list has rows.
class FirstListFrame : public QObject {
public:
    // `clock` is held by reference, so the timer must outlive this filter. The filter watches the
    // list's viewport, where the rows are painted, rather than the page.
    FirstListFrame(HistoryPage& page, const QElapsedTimer& clock)
        : _page(page)
        , _clock(clock)
    {
        page.listView().viewport()->installEventFilter(this);
    }
    std::optional<double> ms() const { return _ms; }

protected:
    // Paints of the still-empty list during loading are skipped. Only the first paint with rows
    // sets `_ms`. Returning false lets each paint go through unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !_ms && _page.model().rowCount() > 0)
            _ms = double(_clock.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    HistoryPage& _page;
    const QElapsedTimer& _clock;
    std::optional<double> _ms;
};

struct Bench {
    // The members are built in the order they are declared below. The client needs `tokens`, the
    // database file lives in `dir`, and `context` needs `window`, `client` and `database`.
    Bench()
        : client({tokens, QStringLiteral("http://127.0.0.1:9")})
        , database(dir.filePath(QStringLiteral("translation_history.db")))
        , context(window, fakePlatformServices(), client, database)
    {
        // A placeholder root lets the page open above it. closeAllAboveRoot() then returns to this
        // same empty state.
        window.navigator().setRoot(new QWidget);
        window.resize(430, 932);
        window.show();
    }

    // Each insert is awaited before the next one. The timestamps are one millisecond apart,
    // starting a day back, so every entry has its own time.
    QCoro::Task<> fill(int entryCount, int wordCount)
    {
        const QString picture = dir.filePath(QStringLiteral("capture.png"));
        QImage capture(1600, 900, QImage::Format_RGB32);
        capture.fill(Qt::darkCyan);
        capture.save(picture);
        const QDateTime start = QDateTime::currentDateTime().addDays(-1);
        // For example, entry 0 and entry 100 get the existing picture, entry 10 gets the missing
        // gone.png, and entry 5 gets no image.
        for (int entry = 0; entry < entryCount; ++entry) {
            // Every tenth entry is a capture, one in a hundred with its file still there.
            const QString image = entry % 100 == 0 ? picture
                                  : entry % 10 == 0 ? dir.filePath(QStringLiteral("gone.png"))
                                                    : QString();
            co_await database.insertHistory(
                HistoryItem(std::nullopt, image,
                            sampleTranslation(entry, wordCount).toStoredJsonText(),
                            start.addMSecs(entry)));
        }
    }

    // Opens the page as the drawer does; gives the page once its list is shown.
    QCoro::Task<HistoryPage*> open(std::optional<double>* firstFrameMs = nullptr)
    {
        // The clock starts before the page is built, so the first-frame figure includes building
        // the page and loading its rows.
        QElapsedTimer clock;
        clock.start();
        auto* page = new HistoryPage(context, QString());
        FirstListFrame frame(*page, clock);
        window.navigator().open(page);
        // Polls every millisecond. Without `firstFrameMs` it only waits for loading to end. With
        // it, it also waits for the first paint that has rows.
        while (page->isLoading() || (firstFrameMs && !frame.ms()))
            co_await QCoro::sleepFor(1ms);
        if (firstFrameMs)
            *firstFrameMs = frame.ms();
        co_return page;
    }

    QTemporaryDir dir;
    MemoryTokenStore tokens;
    ApiClient client;
    DatabaseService database;
    MainWindow window;
    AppContext context;
};

struct ScrollFrames {
    double worstMs = 0;
    double medianMs = 0;
};

// Steps by half a viewport height and repaints synchronously, so each sample covers the scroll and
// its paint. Value 0 is always sampled. After sorting, the last sample is the worst and the middle
// one is the median; for five samples that is index 2.
ScrollFrames scrollFrames(HistoryPage& page)
{
    QListView& list = page.listView();
    QScrollBar* bar = list.verticalScrollBar();
    std::vector<double> frames;
    for (int value = 0; value <= bar->maximum(); value += list.viewport()->height() / 2) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(value);
        list.viewport()->repaint();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    return {frames.back(), frames[frames.size() / 2]};
}

QCoro::Task<double> longestEventWhileSearching(HistoryPage& page, const QString& query)
{
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("searchField"));
    // Measuring starts here, so only the events after this call count toward the longest one.
    measuredApp<QApplication>().startMeasuring();
    for (const QChar letter : query) {
        // Keys are posted 30 ms apart, as a person would type them, and each is handled by the
        // event loop, not sent directly.
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier,
                                                         QString(letter)));
        co_await QCoro::sleepFor(30ms);
    }
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                     Qt::NoModifier));
    // After Return, the loop waits until the page stops loading, then gives 50 ms more for the
    // results to be shown.
    co_await QCoro::sleepFor(5ms);
    while (page.isLoading())
        co_await QCoro::sleepFor(1ms);
    co_await QCoro::sleepFor(50ms);
    co_return measuredApp<QApplication>().longestEventMs();
}

QCoro::Task<> runBench(int entryCount, int wordCount)
{
    Bench bench;
    // The database is awaited once before the inserts start.
    co_await bench.database.database();
    co_await bench.fill(entryCount, wordCount);
    std::printf("history page: %d local entries of %d words\n", entryCount, wordCount);

    std::optional<double> firstFrame;
    HistoryPage* page = co_await bench.open(&firstFrame);
    // Falls back to -1 if no first frame was recorded.
    report("click to first frame of the list", firstFrame.value_or(-1), 150);
    std::printf("%-44s %10d\n", "rows listed", page->model().rowCount());
    std::printf("%-44s %10d   (rows are painted, not built)\n", "widgets inside the list",
                int(page->listView().findChildren<QWidget*>().size()));
    const ScrollFrames frames = scrollFrames(*page);
    report("longest scroll frame, top to bottom", frames.worstMs, 16);
    std::printf("%-44s %10.3f ms\n", "median scroll frame", frames.medianMs);
    report("longest UI-thread event, typing + search",
           co_await longestEventWhileSearching(*page, QStringLiteral("apple12")), 16);
    std::printf("%-44s %10d\n", "rows matching \"apple12\"", page->model().rowCount());
    // Waits 200 ms after closing, so the page's teardown happens before the memory baseline is
    // taken.
    bench.window.navigator().closeAllAboveRoot();
    co_await QCoro::sleepFor(200ms);

    const double before = residentMegabytes();
    // The opens use no first-frame watch. Each close is followed by 20 ms for the pages to go.
    // Growth in resident memory is compared with a 2 MB target.
    for (int round = 0; round < 50; ++round) {
        co_await bench.open();
        bench.window.navigator().closeAllAboveRoot();
        co_await QCoro::sleepFor(20ms);
    }
    co_await QCoro::sleepFor(500ms);
    report("memory growth over 50 opens and closes", residentMegabytes() - before, 2, "MB");
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchApplication app(argc, argv);
    installQuelmTheme();
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const QStringList arguments = QCoreApplication::arguments();
    // Arguments that aren't numbers read as 0, so they fall into the usage message and exit code
    // 2.
    const int entryCount = arguments.size() > 1 ? arguments[1].toInt() : 10000;
    const int wordCount = arguments.size() > 2 ? arguments[2].toInt() : 30;
    if (entryCount <= 0 || wordCount <= 0) {
        std::fprintf(stderr, "usage: history_page_bench [ENTRIES [WORDS]]\n");
        return 2;
    }
    // The bench starts from the event loop, because its awaited timers need the loop to be
    // running.
    QTimer::singleShot(0, [=] { runBench(entryCount, wordCount); });
    return app.exec();
}
