#pragma once

#include "pages/learning/practice/comprehension_kind.h"
#include "pages/learning/practice/quiz_answers.h"
#include "services/learning/learning_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <variant>

class AppContext;
class ComprehensionView;

// What a comprehension page works on: a passage to hear or an article to read.
using ComprehensionMaterial = std::variant<ListeningExerciseModel, ReadingArticle>;

// The flow both comprehension pages share: generate an exercise on opening and on request,
// collect one answer per question, submit them and show the marking. The newest generation
// wins; replies to older ones, and markings of an exercise no longer shown, change nothing.
// Each page adds its own material view and the two server calls.
class ComprehensionPage : public QWidget {
    Q_OBJECT

public:
    ComprehensionKind kind() const { return _kind; }
    ComprehensionView& view() const { return *_view; }
    bool isLoading() const { return _loading; }
    bool isSubmitted() const { return _submitted; }
    const QuizAnswers& answers() const { return _answers; }
    const std::optional<ComprehensionMaterial>& material() const { return _material; }
    const std::optional<QuizMarking>& marking() const { return _marking; }

    // A tile chosen or a field edited; `answer` absent takes the answer back.
    void setAnswer(qint64 questionId, const std::optional<QString>& answer);

protected:
    ComprehensionPage(AppContext& context, const LearningTopic& topic, ComprehensionKind kind,
                      QWidget* parent);

    // Shows `materialView` above the questions and generates the first exercise.
    void _start(QWidget* materialView);
    void _render();

    virtual QCoro::Task<ComprehensionMaterial> _requestMaterial() = 0;
    virtual QCoro::Task<QuizMarking> _submitAnswers(qint64 materialId, QList<QuizAnswer> answers) = 0;
    // Runs as a generation starts, before anything is shown.
    virtual void _beforeGeneration() {}
    virtual void _renderMaterial(const ComprehensionMaterial& material) = 0;

    AppContext& _context;
    LearningService _service;
    LearningTopic _topic;

private:
    QCoro::Task<> _generate();
    QCoro::Task<> _submit();
    QuizSheetState _sheetState() const;

    ComprehensionKind _kind;
    ComprehensionView* _view;
    std::optional<ComprehensionMaterial> _material;
    QuizAnswers _answers;
    std::optional<QuizMarking> _marking;
    int _generation = 0;
    // Counts the exercises shown, so each gets fresh question cards.
    int _exerciseSerial = 0;
    bool _loading = false;
    bool _submitted = false;
};

qint64 materialId(const ComprehensionMaterial& material);
const QList<QuizQuestion>& materialQuizzes(const ComprehensionMaterial& material);
