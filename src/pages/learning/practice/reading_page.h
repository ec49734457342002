#pragma once

#include "pages/learning/practice/comprehension_page.h"

class ReadingMaterialView;

// A reading exercise on one topic: the server writes an article of about 500 words with
// questions, the user reads it and answers, and the server marks the answers with
// explanations. An article costs credits; answering is free.
class ReadingPage : public ComprehensionPage {
    Q_OBJECT

public:
    ReadingPage(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);

    ReadingMaterialView& materialView() const { return *_materialView; }

protected:
    QCoro::Task<ComprehensionMaterial> _requestMaterial() override;
    QCoro::Task<QuizMarking> _submitAnswers(qint64 materialId, QList<QuizAnswer> answers) override;
    void _renderMaterial(const ComprehensionMaterial& material) override;

private:
    ReadingMaterialView* _materialView;
};
