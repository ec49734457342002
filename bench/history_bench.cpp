// Measures the local history with a large store and the translation record with a large
// answer, and prints each figure beside its target:
//   history_bench [ENTRIES [WORDS]]     defaults: 10000 entries of 30 words
#include "models/translation_result.h"
#include "services/database_service.h"
#include "services/history_filter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// How late a 1 ms timer on the UI thread fires: the longest time the thread could not react.
class StallMeter {
public:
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

const char* const sampleWords[] = {"apple",   "river",    "Mountain", "quickly", "translate",
                                   "look up", "Ä-umlaut", "sunshine", "library", "journey"};

TranslationResult makeResult(int entry, int wordCount)
{
    QList<TranslationWord> words;
    for (int w = 0; w < wordCount; ++w) {
        const QString original =
            QString::fromUtf8(sampleWords[(entry + w) % 10]) + QString::number(entry % 997);
        words.append(TranslationWord(original, QStringLiteral("翻译%1").arg(w),
                                     QStringLiteral("ˈfəʊ.nə.tɪk"), QStringLiteral("n."),
                                     QStringLiteral("An example sentence for %1.").arg(original),
                                     w % 7 == 0));
    }
    return TranslationResult(200, QStringLiteral("ok"), words);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char* name, double value, double target)
{
    std::printf("%-44s %10.3f ms   (target <= %g ms) %s\n", name, value, target,
                value <= target ? "ok" : "OVER");
}

void reportValue(const char* name, double value)
{
    std::printf("%-44s %10.3f ms\n", name, value);
}

QCoro::Task<> measureHistory(int entryCount, int wordCount)
{
    QTemporaryDir dir;
    DatabaseService service(dir.filePath(QStringLiteral("translation_history.db")));
    co_await service.database();

    std::vector<QString> jsons;
    for (int entry = 0; entry < entryCount; ++entry)
        jsons.push_back(makeResult(entry, wordCount).toStoredJsonText());
    std::printf("history: %d entries of %d words, %.1f KB of JSON each\n", entryCount, wordCount,
                double(jsons.front().toUtf8().size()) / 1024);

    StallMeter stalls;
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    const QDateTime start = QDateTime::currentDateTime();
    for (int entry = 0; entry < entryCount; ++entry) {
        co_await service.insertHistory(
            HistoryItem(std::nullopt, QString(), jsons[std::size_t(entry)], start.addMSecs(entry)));
    }
    const double insertMs = double(clock.nsecsElapsed()) / 1e6;
    const double insertStall = stalls.stopMs();
    reportValue("insert, per entry (one commit each)", insertMs / entryCount);

    std::vector<double> listings;
    double listingStall = 0;
    QList<HistoryItem> items;
    for (int run = 0; run < 5; ++run) {
        items.clear();
        stalls.start();
        clock.restart();
        items = co_await service.getHistories();
        listings.push_back(double(clock.nsecsElapsed()) / 1e6);
        listingStall = std::max(listingStall, stalls.stopMs());
    }
    report("full listing (median of 5)", median(listings), 150);

    std::vector<double> filters;
    qsizetype shown = 0;
    for (const QString& query : {QStringLiteral("Mountain4"), QStringLiteral("example SENTENCE"),
                                 QStringLiteral("no such word"), QStringLiteral("翻译29")}) {
        filters.push_back(
            millisecondsOf([&] { shown += filterLocalHistory(items, query).size(); }));
    }
    report("page filter over the listing (median of 4)", median(filters), 50);
    report("longest UI-thread stall while inserting", insertStall, 2);
    report("longest UI-thread stall while listing", listingStall, 2);
    std::printf("(%lld entries shown over the filter runs)\n", static_cast<long long>(shown));
}

void measureParsing(int wordCount)
{
    const QByteArray answer = makeResult(1, wordCount).toStoredJsonText().toUtf8();
    std::vector<double> runs;
    for (int run = 0; run < 21; ++run) {
        runs.push_back(millisecondsOf([&] {
            const TranslationResult result =
                TranslationResult::fromJson(parseJsonLenient(answer), 200);
            const QString stored = result.toStoredJsonText();
            const TranslationResult readBack =
                TranslationResult::fromJson(parseJsonLenient(stored.toUtf8()));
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
        measureParsing(500);
        co_await measureHistory(entryCount, wordCount);
        QCoreApplication::exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench failed: %s\n", error.what());
        QCoreApplication::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int entryCount = arguments.size() > 1 ? arguments[1].toInt() : 10000;
    const int wordCount = arguments.size() > 2 ? arguments[2].toInt() : 30;
    if (entryCount <= 0 || wordCount <= 0) {
        std::fprintf(stderr, "usage: history_bench [ENTRIES [WORDS]]\n");
        return 2;
    }
    QTimer::singleShot(0, [=] { runBench(entryCount, wordCount); });
    return app.exec();
}
