/*
 * Scripts the writing and speaking exercise endpoints for eleven preview states, builds the
 * matching page, and later acts on it to reach the state. `open` returns null for other names so
 * `main` can try its own pages. For writing states it answers the prompt request (slow, error or
 * normal) and the submit request (error or result); for speaking states it answers the start
 * request (slow, error or normal) and the finish request. `act` then types an essay and maybe
 * submits it, presses the microphone, or finishes the session.
 */
#include "writing_speaking_states.h"

#include "core/async.h"
#include "fake_audio_recorder.h"
#include "pages/learning/speaking/composer_field.h"
#include "pages/learning/speaking/speaking_page.h"
#include "pages/learning/speaking/speaking_view.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/writing_page.h"
#include "pages/learning/writing/writing_view.h"
#include "scripted_app_context.h"
#include "theme/quelm_button.h"
#include "theme/quelm_icon_button.h"

#include <QTextCursor>
#include <QTimer>

using namespace std::chrono_literals;

namespace WritingSpeakingStates {

namespace {

// The task id 42 matches the submit path. Guiding questions and key vocabulary mix plain strings
// with objects, so both forms appear.
const QByteArray writingTask = R"({"code":200,"data":{"id":42,"prompt":"Write about your favourite breakfast and why you enjoy it. Describe where you usually eat it and who you share it with.",
 "guiding_questions":["What do you usually eat for breakfast?",{"text":"Where and with whom do you eat it?"},"Why is it your favourite?"],
 "key_vocabulary":[{"word":"cereal"},"toast","omelette","marmalade","appetite","nutritious"]}})";

// The second grammar error has no explanation, so the preview shows one correction with it and one
// without.
const QByteArray writingResult = R"({"code":200,"data":{"score":7.5,"ai_feedback":{
 "overall_comment":"A clear, friendly essay with a good structure. A few verb forms need attention.",
 "strengths":["Clear topic sentence","Good use of breakfast vocabulary"],
 "grammar_errors":[{"original":"My mother cook eggs every day","correction":"My mother cooks eggs every day","explanation":"Third person singular takes -s."},
                   {"original":"I am liking toast","correction":"I like toast"}],
 "vocabulary_suggestions":[{"original":"good","suggestion":"delicious","reason":"more precise for food"}],
 "structure_feedback":"Add a short conclusion that returns to why it is your favourite.",
 "improved_version":"Every morning my mother cooks eggs, and we eat them together at the kitchen table."}}})";

// Session id 5 matches the finish path. Only the last assistant turn carries a correction, for the
// user turn before it.
const QByteArray speakingSession = R"({"code":200,"data":{"id":5,"mode":"guided","scenario_title":"Ordering at a café","scenario_description":"You are at a busy café in London. Order a drink and something to eat.","target_turns":6,
 "turns":[{"role":"assistant","text":"Good morning! What can I get for you today?"},
          {"role":"user","text":"I want a coffee and a croissant"},
          {"role":"assistant","text":"Sure! Would you like your coffee hot or iced?","corrections":[{"original":"I want","suggestion":"I'd like","explanation":"更礼貌"}]}]}})";

const QByteArray speakingResult = R"({"code":200,"data":{"id":5,"score":8.4,"ai_feedback":{"overall_comment":"You ordered clearly and kept the conversation going.",
 "strengths":["Polite requests","Natural follow-up questions"],"suggestions":["Use articles before nouns","Try longer answers"]}}})";

// The message is placed between the quotes as given, so callers pass text without quotes or
// backslashes.
QByteArray error(const char* message)
{
    return QByteArray(R"({"code":500,"message":")") + message + R"("})";
}

} // namespace

// `main` checks this list to recognise states and includes it in its usage line.
const QStringList names{"writing-loading", "writing-error", "writing-editor", "writing-typed",
                        "writing-marking-error", "writing-result", "speaking-starting",
                        "speaking-start-error", "speaking-conversation", "speaking-recording",
                        "speaking-result"};

QWidget* open(ScriptedAppContext& scripted, const QString& state, const LearningTopic& topic)
{
    // Null tells `main` to build one of its own pages instead.
    if (!names.contains(state))
        return nullptr;
    TestHttpServer& server = scripted.server;
    // The 60 s delay outlasts `main`'s 1.6 s shot, so the loading view is still up when grabbed.
    const auto slow = [](const QByteArray& body) { return TestHttpServer::json(body).delayedBy(60s); };
    if (state.startsWith(QLatin1String("writing"))) {
        const QString taskPath = QStringLiteral("/api/learning/writing/generate-prompt");
        if (state == "writing-loading")
            server.answer("POST", taskPath, slow(writingTask));
        else if (state == "writing-error")
            server.answer("POST", taskPath, TestHttpServer::json(error("题目生成服务暂时不可用，请稍后再试"), 500));
        else
            server.answer("POST", taskPath, TestHttpServer::json(writingTask));
        // Submit is answered for every writing state; only writing-marking-error gets the 500.
        server.answer("POST", QStringLiteral("/api/learning/writing/42/submit"),
                      state == "writing-marking-error"
                          ? TestHttpServer::json(error("批改服务繁忙，请稍后再提交"), 500)
                          : TestHttpServer::json(writingResult));
        return new WritingPage(scripted.context, topic);
    }
    // Only speaking states reach here, since writing states returned above and other names
    // returned null.
    const QString startPath = QStringLiteral("/api/learning/speaking/start");
    if (state == "speaking-starting")
        server.answer("POST", startPath, slow(speakingSession));
    else if (state == "speaking-start-error")
        server.answer("POST", startPath, TestHttpServer::json(error("口语场景生成失败，请重试"), 500));
    else
        server.answer("POST", startPath, TestHttpServer::json(speakingSession));
    // Finish always succeeds; only speaking-result calls it.
    server.answer("POST", QStringLiteral("/api/learning/speaking/5/finish"), TestHttpServer::json(speakingResult));
    return new SpeakingPage(scripted.context, topic);
}

// States without a branch here fall through untouched, so `main` can call this for every state.
void act(QWidget* page, const QString& state)
{
    if (state == "writing-typed" || state == "writing-marking-error" || state == "writing-result") {
        auto* writing = static_cast<WritingPage*>(page);
        // The text contains "My mother cook eggs every day", the sentence the scripted result
        // corrects.
        writing->view().essay().textCursor().insertText(
            QStringLiteral("My favourite breakfast is toast with marmalade and a cup of tea. My mother cook eggs every day, "
                           "and we eat together at the kitchen table before school."));
        // Only writing-typed stops before submitting; the other two send the essay and get the
        // error or the result.
        if (state != "writing-typed")
            writing->view().submitButton().click();
    } else if (state == "speaking-recording") {
        auto* speaking = static_cast<SpeakingPage*>(page);
        // Only the pressed signal is emitted, with no release following, so the button is left in
        // its pressed state.
        emit speaking->view().micButton().pressed();
    } else if (state == "speaking-result") {
        auto* speaking = static_cast<SpeakingPage*>(page);
        // The coroutine is started and not awaited. Its request is answered by the scripted result
        // for session 5.
        fireAndForget(speaking->_finish(), QStringLiteral("preview: "));
    }
}

} // namespace WritingSpeakingStates
