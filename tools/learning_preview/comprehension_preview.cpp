/*
 * Scripts a test server and builds the listening or reading practice page for one of six preview
 * states, then drives that page into the state. `open` registers the answers for the exercise and
 * for its quiz submission, delays the exercise for loading states, and returns a new page for a
 * fixed topic. `act` runs later, once the exercise has arrived: it answers the three questions,
 * and for results states it submits and scrolls down to the marking. The state name alone picks
 * every branch: its prefix chooses listening or reading, and its suffix chooses loading, answering
 * or results.
 */
#include "comprehension_preview.h"

#include "pages/learning/practice/listening_page.h"
#include "pages/learning/practice/quiz_answer_sheet.h"
#include "pages/learning/practice/quiz_option_tile.h"
#include "pages/learning/practice/quiz_question_card.h"
#include "pages/learning/practice/reading_page.h"
#include "pages/learning/practice/comprehension_view.h"
#include "scripted_app_context.h"
#include "theme/quelm_primary_button.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace std::chrono_literals;

namespace ComprehensionPreview {

namespace {

// The listening exercise. Its id 31 must match the quiz-submit path in `open`. `act` answers its
// three quizzes by position: the second option of the first, the first option of the second, and
// text typed into the third.
const QByteArray listening = R"({"code":200,"data":{"id":31,"title":"Morning at the Corner Café",
 "content":"Every morning at half past seven, Lisa stops at the small café on the corner of her street. She orders a large latte with oat milk and a blueberry muffin. The barista, Tom, already knows her order, so he starts the coffee machine as soon as she walks in. Today, however, Lisa asks for something new: a cup of green tea and a slice of toast with butter.",
 "duration_seconds":118,"quizzes":[
  {"id":1,"question_type":"multiple_choice","question":"What does Lisa usually order?","options":["A. A cup of green tea","B. A large latte and a blueberry muffin","C. An espresso and a croissant","D. Orange juice"]},
  {"id":2,"question_type":"true_false","question":"Tom does not know Lisa's usual order.","options":["True","False"]},
  {"id":3,"question_type":"dictation","question":"Write down the sentence: what does Lisa ask for today?"}]}})";

// The reading exercise, in the same three-question order as the listening one so that `act` treats
// both alike. Its id 42 appears in the reading quiz-submit path.
const QByteArray reading = R"({"code":200,"data":{"id":42,"title":"Why Breakfast Matters",
 "content":"For many people, breakfast is the most rushed meal of the day. We grab a piece of toast on the way out or skip the meal altogether. Yet nutrition experts agree that a balanced breakfast gives the body the energy it needs after a long night without food.\n\nA good breakfast combines protein, such as eggs or yoghurt, with whole grains and fruit. Studies show that children who eat breakfast concentrate better at school, and adults who start the day with a proper meal are less likely to snack on sugary foods before lunch.",
 "difficulty":"B1","word_count":486,"quizzes":[
  {"id":1,"question_type":"multiple_choice","question":"According to the article, what does a balanced breakfast give the body?","options":["A. Extra sugar for the morning","B. The energy it needs after the night","C. A reason to skip lunch","D. Nothing special"]},
  {"id":2,"question_type":"true_false","question":"Children who eat breakfast find it harder to concentrate.","options":["True","False"]},
  {"id":3,"question_type":"short_answer","question":"Name one food the article gives as a source of protein."}]}})";

// The fixed marking returned on submit, whatever `act` entered. Its user answers are the ones
// `act` picks: tile 1 is "B", tile 0 is "True", and the typed sentence. Two of three correct gives
// 2/3 ≈ 67.
const QByteArray listeningMarking = R"({"code":200,"data":{"score":67,"results":[
 {"question":"What does Lisa usually order?","user_answer":"B","correct_answer":"B","is_correct":true},
 {"question":"Tom does not know Lisa's usual order.","user_answer":"True","correct_answer":"False","is_correct":false},
 {"question":"Write down the sentence: what does Lisa ask for today?","user_answer":"A cup of green tea and a slice of toast with butter.","correct_answer":"A cup of green tea and a slice of toast with butter.","is_correct":true}]}})";

// Only the wrong answer here carries an explanation, so the preview shows one marked question with
// and two without.
const QByteArray readingMarking = R"({"code":200,"data":{"score":67,"results":[
 {"question":"According to the article, what does a balanced breakfast give the body?","user_answer":"B","correct_answer":"B","is_correct":true},
 {"question":"Children who eat breakfast find it harder to concentrate.","user_answer":"True","correct_answer":"False","is_correct":false,"explanation":"The article says children who eat breakfast concentrate better at school."},
 {"question":"Name one food the article gives as a source of protein.","user_answer":"eggs","correct_answer":"eggs or yoghurt","is_correct":true}]}})";

// Any state not starting with "listening" counts as reading.
bool isListening(const QString& state)
{
    return state.startsWith(QLatin1String("listening"));
}

} // namespace

// A function-local static, built on the first call. `main` uses it both to recognise states and to
// list them in its usage line.
const QStringList& states()
{
    static const QStringList all{"listening-loading", "listening-answering", "listening-results",
                                 "reading-loading",   "reading-answering",   "reading-results"};
    return all;
}

// The answers are registered before the page is built and returned. The caller takes the page and
// pushes it.
QWidget* open(ScriptedAppContext& scripted, const QString& state)
{
    const QString kind = isListening(state) ? QStringLiteral("listening") : QStringLiteral("reading");
    TestHttpServer::Answer exercise = TestHttpServer::json(isListening(state) ? listening : reading);
    // The 60 s delay outlasts the 1.6 s screenshot timer in `main`, so the page is still waiting
    // for its exercise when grabbed.
    if (state.endsWith(QLatin1String("loading")))
        exercise = exercise.delayedBy(60s);
    // For example, a listening state gives "/api/learning/listening/" and then
    // "/api/learning/listening/generate".
    const QString base = QStringLiteral("/api/learning/%1/").arg(kind);
    scripted.server.answer("POST", base + QStringLiteral("generate"), exercise);
    // The submit path carries the exercise id, e.g. "/api/learning/reading/42/quiz-submit".
    scripted.server.answer("POST", base + (isListening(state) ? QStringLiteral("31") : QStringLiteral("42"))
                                       + QStringLiteral("/quiz-submit"),
                           TestHttpServer::json(isListening(state) ? listeningMarking : readingMarking));
    // Only id, name and icon are set; id 9 is the same topic the other preview pages use.
    LearningTopic topic;
    topic.id = 9;
    topic.name = QStringLiteral("咖啡馆点单");
    topic.icon = QStringLiteral("🍳");
    if (isListening(state))
        return new ListeningPage(scripted.context, topic);
    return new ReadingPage(scripted.context, topic);
}

// Runs from `main`'s 700 ms timer. Loading states need nothing, since their exercise is held back.
void act(QWidget* page, const QString& state)
{
    if (state.endsWith(QLatin1String("loading")))
        return;
    // The page is the one `open` built for the same state, so either page type is used through its
    // common comprehension base.
    auto* comprehension = static_cast<ComprehensionPage*>(page);
    // The cards are indexed 0 to 2 without checks, relying on the exercise with its three quizzes
    // having arrived before this runs.
    const QList<QuizQuestionCard*>& cards = comprehension->view().sheet().questionCards();
    // Tile index 1 is option "B", the correct choice in both exercises.
    cards[0]->tiles()[1]->click();
    // Tile index 0 is "True", the answer the marking shows as wrong.
    cards[1]->tiles()[0]->click();
    cards[2]->field()->setText(isListening(state)
                                   ? QStringLiteral("A cup of green tea and a slice of toast with butter.")
                                   : QStringLiteral("eggs"));
    // Only the listening answering state opens the transcript; the results states leave it closed.
    if (state == QLatin1String("listening-answering"))
        static_cast<ListeningPage*>(page)->toggleTranscript();
    // Answering states stop here with the answers filled in but unsent.
    if (!state.endsWith(QLatin1String("results")))
        return;
    comprehension->view().sheet().submitButton().click();
    // The marking sits under the questions.
    QTimer::singleShot(500, page, [page] {
        QScrollBar* bar = page->findChild<QScrollArea*>()->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
}

} // namespace ComprehensionPreview
