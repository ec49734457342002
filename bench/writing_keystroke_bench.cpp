// A keystroke in the essay field of the writing page holding a 2,000-word essay, from the key
// press to the field painted with the new letter and the cost note updated. Target: one frame,
// 16 ms, for 95 keystrokes in 100.
#include "bench_report.h"
#include "paint_watch.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/writing_page.h"
#include "pages/learning/writing/writing_view.h"
#include "scripted_app_context.h"
#include "widgets/credit_prompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double targetMs = 16;
constexpr int essayWords = 2000;
// 300 samples put the 95th percentile at sorted index 285.
constexpr int keystrokes = 300;

QString essay()
{
    const QStringList words{QStringLiteral("breakfast"), QStringLiteral("is"), QStringLiteral("the"),
                            QStringLiteral("most"), QStringLiteral("important"), QStringLiteral("meal,")};
    QString text;
    // A paragraph break follows every 80th word, so the 2,000 words form 25 paragraphs.
    for (int i = 0; i < essayWords; ++i)
        text += words[i % words.size()] + (i % 80 == 79 ? QStringLiteral("\n\n") : QStringLiteral(" "));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("zh")));
    ScriptedAppContext scripted;
    // The scripted server answers the prompt request right away, so the page can finish loading.
    scripted.server.answer("POST", QStringLiteral("/api/learning/writing/generate-prompt"),
                           TestHttpServer::json(R"({"code":200,"data":{"id":1,"prompt":"Describe your breakfast."}})"));
    LearningTopic topic;
    topic.id = 7;
    topic.name = QStringLiteral("早餐");
    auto* page = new WritingPage(scripted.context, topic);
    scripted.push(page);
    QElapsedTimer wait;
    wait.start();
    // Waits up to 10 s for the page to stop being busy and to be shown.
    while ((page->isBusy() || !page->isVisible()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EssayEditor& editor = page->view().essay();
    editor.setFocus();
    editor.textCursor().insertText(essay());
    // Type in the middle of the essay, where every keystroke relays the rest of its paragraph.
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(cursor);
    // Lets the inserted essay lay out and paint before timing starts, so the first sample does not
    // include that work.
    QCoreApplication::processEvents();
    PaintWatch watch;
    editor.viewport()->installEventFilter(&watch);

    const QString typed = QStringLiteral("and a cup of tea ");
    std::vector<double> samples;
    for (int i = 0; i < keystrokes; ++i) {
        const QChar letter = typed[i % typed.size()];
        // Pending events are flushed and the flag is cleared, so only a paint that follows this
        // press ends the sample.
        QCoreApplication::processEvents();
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        // Every letter except space goes out as Key_A. The event's text carries the actual letter
        // that is inserted.
        QKeyEvent press(QEvent::KeyPress, letter == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, letter);
        QApplication::sendEvent(&editor, &press);
        // A press that brings no paint within 1 s is recorded as about 1000 ms.
        while (!watch.painted && clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    std::printf("keystroke in a %d-word essay, key press to the field painted (%d keystrokes):\n", essayWords,
                keystrokes);
    std::printf("cost note after typing: %s\n", qPrintable(page->view().costNote().text()));
    report("median", samples[samples.size() / 2], targetMs);
    report("95th percentile", samples[samples.size() * 95 / 100], targetMs);
    report("worst", samples.back(), targetMs);
    // Exits with 0 only when the 95th percentile meets the target, and with 2 otherwise.
    return samples[samples.size() * 95 / 100] <= targetMs ? 0 : 2;
}
