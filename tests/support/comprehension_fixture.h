/*
 * Setup shared by the listening and reading page tests. It builds a page of the chosen kind on
 * topic 7 inside a scripted app context. The generate call's answer is registered before the page
 * is pushed. Its helpers reach the answer sheet, choose options, type answers, submit, and read
 * back the answers that were sent. The two kinds differ here only in their path prefix, so every
 * path is built from kindPath.
 */
#pragma once

#include "pages/learning/practice/comprehension_page.h"
#include "pages/learning/practice/comprehension_view.h"
#include "pages/learning/practice/listening_page.h"
#include "pages/learning/practice/quiz_answer_sheet.h"
#include "pages/learning/practice/quiz_option_tile.h"
#include "pages/learning/practice/quiz_question_card.h"
#include "pages/learning/practice/reading_page.h"
#include "scripted_app_context.h"
#include "theme/quelm_primary_button.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

// An exercise reply of the generate calls: both records read their own keys of it.
inline TestHttpServer::Answer comprehensionExercise(int id, const QByteArray& quizzes,
                                                   const QByteArray& extra = {})
{
    // %1 is the id, used in the id, title and content, so id 3 gives "Title 3" and "Passage 3.".
    // `extra` is placed after word_count and must therefore begin with a comma. The quiz objects
    // are placed inside the array.
    return TestHttpServer::json(
        QStringLiteral(R"({"code":200,"data":{"id":%1,"title":"Title %1","content":"Passage %1.",)"
                       R"("duration_seconds":118,"word_count":480%2,"quizzes":[)")
            .arg(id)
            .arg(QString::fromUtf8(extra))
            .toUtf8()
        + quizzes + "]}}");
}

// A listening or reading page on topic 7, pushed over a scripted server whose generate call
// answers with `firstReply`.
struct ComprehensionFixture {
    ComprehensionFixture(ComprehensionKind kind, const TestHttpServer::Answer& firstReply)
        : kind(kind)
    {
        app.server.answer("POST", generatePath(), firstReply);
        LearningTopic topic;
        topic.id = 7;
        topic.name = QStringLiteral("早餐");
        topic.icon = QStringLiteral("🍳");
        if (kind == ComprehensionKind::listening)
            page = new ListeningPage(app.context, topic);
        else
            page = new ReadingPage(app.context, topic);
        // The push result is kept so tests can check how the page ended.
        result = app.push(page);
    }

    QString kindPath() const
    {
        return kind == ComprehensionKind::listening ? QStringLiteral("/api/learning/listening/")
                                                    : QStringLiteral("/api/learning/reading/");
    }
    QString generatePath() const { return kindPath() + QStringLiteral("generate"); }
    QString submitPath(int exerciseId) const
    {
        // For example, a listening page with exercise 3 gives
        // "/api/learning/listening/3/quiz-submit".
        return kindPath() + QString::number(exerciseId) + QStringLiteral("/quiz-submit");
    }
    void waitForExercise() const { QTRY_VERIFY(!page->isLoading()); }

    ComprehensionView& view() const { return page->view(); }
    QuizAnswerSheet& sheet() const { return page->view().sheet(); }
    QuizQuestionCard& card(int question) const { return *sheet().questionCards().at(question); }
    // `option` is an index into the card's tiles, and clicking the tile is what selects it.
    void choose(int question, int option) const { card(question).tiles().at(option)->click(); }
    void type(int question, const QString& text) const { card(question).field()->setText(text); }
    // Presses the submit button with the marking call of exercise 3 answering `reply`.
    void submit(const TestHttpServer::Answer& reply)
    {
        app.server.answer("POST", submitPath(3), reply);
        sheet().submitButton().click();
    }
    bool canSubmit() const
    {
        // A hidden button can still be enabled, so both conditions are checked.
        return sheet().submitButton().isVisible() && sheet().submitButton().isEnabled();
    }
    Json sentAnswers(int exerciseId) const
    {
        const auto requests = app.server.requests("POST", submitPath(exerciseId));
        // The result is a null Json when nothing was submitted. Otherwise it holds the answers of
        // the latest submit.
        return requests.isEmpty() ? Json()
                                  : Json::parse(requests.last().body.toStdString())["answers"];
    }

    ComprehensionKind kind;
    ScriptedAppContext app;
    // QPointer becomes null if the page is deleted, so a test can see that the page was closed.
    QPointer<ComprehensionPage> page;
    ScriptedAppContext::PageResult result;
};
