/*
 * Ties the shared comprehension page to reading: it asks the service for an article on the topic,
 * shows it in its own view, and sends the answers to the reading quiz.
 */
#include "pages/learning/practice/reading_page.h"

#include "pages/learning/practice/reading_material_view.h"

ReadingPage::ReadingPage(AppContext& context, const LearningTopic& topic, QWidget* parent)
    : ComprehensionPage(context, topic, ComprehensionKind::reading, parent)
    , _materialView(new ReadingMaterialView)
{
    _start(_materialView);
}

QCoro::Task<ComprehensionMaterial> ReadingPage::_requestMaterial()
{
    ReadingArticle article = co_await _service.generateReading(_topic.id);
    co_return article;
}

QCoro::Task<QuizMarking> ReadingPage::_submitAnswers(qint64 materialId, QList<QuizAnswer> answers)
{
    return _service.submitReadingQuiz(materialId, std::move(answers));
}

void ReadingPage::_renderMaterial(const ComprehensionMaterial& material)
{
    // The material must hold a ReadingArticle; std::get throws for any other alternative.
    _materialView->render(std::get<ReadingArticle>(material));
}
