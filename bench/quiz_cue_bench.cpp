// The quiz sound cues through the real audio engine: the longest UI-thread event while the
// cues are prepared (as the word page does when it opens) and while each cue plays for the
// first time. Target: no stall over 5 ms. Needs a sound server (the bench desktop has one).
#include "bench_report.h"
#include "measured_application.h"
#include "platform/multimedia_audio_engine.h"
#include "platform/quiz_cue.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr double targetMs = 5;
// Long enough for a cue to have played out.
constexpr int settleMs = 400;

using App = MeasuredApplication<QApplication>;

QCoro::Task<> quitAfterSettling(QCoro::Task<> task, QEventLoop* loop)
{
    co_await std::move(task);
    QTimer::singleShot(settleMs, loop, &QEventLoop::quit);
}

// Starts `work` from the event loop, as a key press would, and runs the loop until it has
// finished and `settleMs` longer; gives the longest UI-thread event meanwhile.
double longestEventWhile(const std::function<QCoro::Task<>()>& work)
{
    measuredApp<QApplication>().startMeasuring();
    QEventLoop loop;
    std::optional<QCoro::Task<>> watched;
    QTimer::singleShot(0, &loop, [&] { watched.emplace(quitAfterSettling(work(), &loop)); });
    loop.exec();
    return measuredApp<QApplication>().longestEventMs();
}

} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    MultimediaAudioEngine engine;
    QuizCue cue(engine);
    std::printf("quiz sound cues through the audio engine, longest UI-thread event:\n");
    const double prepared = longestEventWhile([&] { return cue.prepareSwitch(); });
    if (!engine.isInitialised()) {
        std::printf("no audio output device: nothing to measure\n");
        return 1;
    }
    report("preparing the card sound (page opening)", prepared, targetMs);
    const double firstSwitch = longestEventWhile([&] { return cue.playSwitch(); });
    report("first card sound", firstSwitch, targetMs);
    const double firstAnswer = longestEventWhile([&] { return cue.play(true); });
    report("first answer sound (loaded when needed)", firstAnswer, targetMs);
    cue.dispose();
    return std::max({prepared, firstSwitch, firstAnswer}) <= targetMs ? 0 : 2;
}
