// Measures the local history with a large store and the translation record with a large
// answer, and prints each figure beside its target:
//   history_bench [ENTRIES [WORDS]]     defaults: 10000 entries of 30 words
#include "history_samples.h"
#include "bench_report.h"
#include "measured_application.h"
#include "services/translate/translation_result.h"
#include "services/history/database_service.h"
#include "services/history/history_filter.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

namespace {

// How late a 1 ms timer on the UI thread fires: the longest time the thread could not react.
class StallMeter {
public:
    // Each tick measures how late it came: the time since the previous tick minus the 1 ms
    // interval. The largest value is kept. Ticks at 10.0 ms and then 13.5 ms record 2.5 ms.
    StallMeter()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            const qint64 now = _clock.nsecsElapsed();
            _worstNs = std::max(_worstNs, now - _lastNs - 1'000'000);
            _lastNs = now;
        });
    }
    // Resets the worst value and sets both the clock and the last tick to zero, so the first tick
    // is measured from start().
    void start()
    {
        _worstNs = 0;
        _clock.start();
        _lastNs = 0;
        _timer.start();
    }
    double stopMs()
    {
        _timer.stop();
        return double(_worstNs) / 1e6;
    }

private:
    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _lastNs = 0;
    qint64 _worstNs = 0;
};

// Lets the event that resumed the caller finish, so the meter counts it too.
QCoro::Task<> untilEventDone()
{
    // A zero-length sleep still resumes through the event loop, so the event that resumed the
    // caller returns first and its time shows in the meter and the longest-event figure.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

// Wall time, and the process's CPU time beside it: on a machine shared with other work the
// CPU time shows what the code itself costs.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

class Stopwatch {
public:
    Stopwatch() { restart(); }
    void restart()
    {
        _wall.start();
        // Process CPU time in clock ticks. elapsed() turns the difference into ms through
        // CLOCKS_PER_SEC.
        _cpu = std::clock();
    }
    Timing elapsed() const
    {
        return {double(_wall.nsecsElapsed()) / 1e6,
                double(std::clock() - _cpu) * 1000.0 / CLOCKS_PER_SEC};
    }

private:
    QElapsedTimer _wall;
    std::clock_t _cpu;
};

Timing timingOf(const std::function<void()>& work)
{
    const Stopwatch stopwatch;
    work();
    return stopwatch.elapsed();
}

// Sorts only by wall time, and the CPU time of the same run comes with it. With an even count it
// takes the upper middle: with 4 runs, index 2.
Timing median(std::vector<Timing> values)
{
    std::sort(values.begin(), values.end(),
              [](const Timing& a, const Timing& b) { return a.wallMs < b.wallMs; });
    return values[values.size() / 2];
}


using ::report;

void report(const char* name, const Timing& timing, double target)
{
    std::printf("%-44s %10.3f ms   (target <= %g ms) %s   cpu %.3f ms\n", name, timing.wallMs,
                target, timing.wallMs <= target ? "ok" : "OVER", timing.cpuMs);
}

QCoro::Task<> measureHistory(int entryCount, int wordCount)
{
    QTemporaryDir dir;
    DatabaseService service(dir.filePath(QStringLiteral("translation_history.db")));
    // Waits until the database is open, so opening it is not part of any figure.
    co_await service.database();

    std::vector<QString> jsons;
    // Every entry's JSON text is built before timing starts, so building the JSON is not counted
    // in the insert figures.
    for (int entry = 0; entry < entryCount; ++entry)
        jsons.push_back(sampleTranslation(entry, wordCount).toStoredJsonText());
    std::printf("history: %d entries of %d words, %.1f KB of JSON each\n", entryCount, wordCount,
                double(jsons.front().toUtf8().size()) / 1024);

    // The machine's own noise floor: how late the timer fires with nothing to do.
    StallMeter stalls;
    stalls.start();
    // Two idle seconds give the lateness of the timer with no work, which the later delay figures
    // are read against.
    co_await QCoro::sleepFor(std::chrono::seconds(2));
    std::printf("%-44s %10.3f ms   (the machine's noise floor)\n",
                "longest timer delay with the DB idle", stalls.stopMs());

    stalls.start();
    measuredApp<QCoreApplication>().startMeasuring();
    Stopwatch clock;
    // Each entry gets a time 1 ms after the one before, starting from now. Each insert is awaited
    // before the next begins, so every entry is committed alone.
    const QDateTime start = QDateTime::currentDateTime();
    for (int entry = 0; entry < entryCount; ++entry) {
        co_await service.insertHistory(
            HistoryItem(std::nullopt, QString(), jsons[std::size_t(entry)], start.addMSecs(entry)));
    }
    // The insert time is read before untilEventDone(), but the stall and longest-event figures are
    // read after it, so they include the event that finished the last insert.
    const Timing insert = clock.elapsed();
    co_await untilEventDone();
    const double insertStall = stalls.stopMs();
    const double insertEvent = measuredApp<QCoreApplication>().longestEventMs();
    // The totals are divided by the entry count: 10000 entries in 5000 ms is 0.5 ms each.
    std::printf("%-44s %10.3f ms   cpu %.3f ms\n", "insert, per entry (one commit each)",
                insert.wallMs / entryCount, insert.cpuMs / entryCount);

    std::vector<Timing> listings;
    double listingStall = 0;
    double listingEvent = 0;
    QList<HistoryItem> items;
    Timing release;
    for (int run = 0; run < 5; ++run) {
        // Times clearing the previous listing before the next one is fetched. The first run clears
        // an empty list, and the figure printed is from the last run, which drops run 4's full
        // listing.
        release = timingOf([&] { items.clear(); });
        stalls.start();
        measuredApp<QCoreApplication>().startMeasuring();
        clock.restart();
        items = co_await service.getHistories();
        listings.push_back(clock.elapsed());
        co_await untilEventDone();
        // Stalls and the longest event keep the worst of the five runs, while the listing time
        // uses their median.
        listingStall = std::max(listingStall, stalls.stopMs());
        listingEvent = std::max(listingEvent, measuredApp<QCoreApplication>().longestEventMs());
    }
    report("full listing (median of 5)", median(listings), 150);

    std::vector<Timing> filters;
    qsizetype shown = 0;
    for (const QString& query : {QStringLiteral("Mountain4"), QStringLiteral("example SENTENCE"),
                                 QStringLiteral("no such word"), QStringLiteral("翻译29")}) {
        // The result sizes are summed into shown and printed at the end, so every filter result is
        // used.
        filters.push_back(timingOf([&] { shown += filterLocalHistory(items, query).size(); }));
    }
    report("page filter over the listing (median of 4)", median(filters), 50);
    report("longest UI-thread event while inserting", insertEvent, 2);
    report("longest UI-thread event while listing", listingEvent, 2);
    std::printf("%-44s %10.3f ms   (scheduler noise included)\n",
                "longest timer delay while inserting", insertStall);
    std::printf("%-44s %10.3f ms   (scheduler noise included)\n",
                "longest timer delay while listing", listingStall);
    std::printf("%-44s %10.3f ms   (the page should drop old listings off the UI thread)\n",
                "releasing a full listing", release.wallMs);
    std::printf("(%lld entries shown over the filter runs)\n", static_cast<long long>(shown));
}

void measureParsing(int wordCount)
{
    // One answer of the given size, stored as JSON text. Each run parses it, writes the stored
    // form and parses that back again.
    const QByteArray answer = sampleTranslation(1, wordCount).toStoredJsonText().toUtf8();
    std::vector<Timing> runs;
    // 21 runs, so the median is the 11th fastest wall time.
    for (int run = 0; run < 21; ++run) {
        runs.push_back(timingOf([&] {
            const TranslationResult result =
                TranslationResult::fromJson(parseJsonLenient(answer), 200);
            const QString stored = result.toStoredJsonText();
            const TranslationResult readBack =
                TranslationResult::fromJson(parseJsonLenient(stored.toUtf8()));
            // Aborts if the round trip did not keep every word, so a wrong result can never pass
            // as a fast one.
            if (readBack.words()->size() != wordCount)
                std::abort();
        }));
    }
    std::printf("result: %d words, %.1f KB\n", wordCount, double(answer.size()) / 1024);
    report("parse + stored form + read back (median)", median(runs), 5);
}

QCoro::Task<> runBench(int entryCount, int wordCount)
{
    try {
        // Parsing is measured first and on its own, with 500 words whatever the arguments say.
        measureParsing(500);
        co_await measureHistory(entryCount, wordCount);
        // exit() ends app.exec() in main. Its code, 0 here or 1 after an exception, becomes the
        // process's exit code.
        QCoreApplication::exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench failed: %s\n", error.what());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    MeasuredApplication<QCoreApplication> app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // A count that isn't a number converts to 0, which fails the check below and leads to the
    // usage message with exit code 2.
    const int entryCount = arguments.size() > 1 ? arguments[1].toInt() : 10000;
    const int wordCount = arguments.size() > 2 ? arguments[2].toInt() : 30;
    if (entryCount <= 0 || wordCount <= 0) {
        std::fprintf(stderr, "usage: history_bench [ENTRIES [WORDS]]\n");
        return 2;
    }
    // Starts the bench only once the event loop runs, since its awaits on timers and the database
    // resume through that loop.
    QTimer::singleShot(0, [=] { runBench(entryCount, wordCount); });
    return app.exec();
}
