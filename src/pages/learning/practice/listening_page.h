#pragma once

#include "pages/learning/practice/comprehension_page.h"

class ListeningMaterialView;

// A listening exercise on one topic: the server writes a passage of about two minutes with
// questions, the speech engine reads it aloud in American English, the user answers and the
// server marks the answers. A passage costs credits; answering is free.
class ListeningPage : public ComprehensionPage {
    Q_OBJECT

public:
    static constexpr double speechRate = 0.45;

    ListeningPage(AppContext& context, const LearningTopic& topic, QWidget* parent = nullptr);
    ~ListeningPage() override;

    ListeningMaterialView& materialView() const { return *_materialView; }
    bool isPlaying() const { return _playing; }
    bool isTranscriptShown() const { return _transcriptShown; }

    // Plays the passage, or stops it while it plays.
    void togglePlayback();
    void toggleTranscript();

protected:
    QCoro::Task<ComprehensionMaterial> _requestMaterial() override;
    QCoro::Task<QuizMarking> _submitAnswers(qint64 materialId, QList<QuizAnswer> answers) override;
    void _beforeGeneration() override;
    void _renderMaterial(const ComprehensionMaterial& material) override;

private:
    void _play();
    void _stop();

    // At shut-down the app context (and its speech) can go before the window's pages.
    QPointer<AppContext> _contextAlive;
    ListeningMaterialView* _materialView;
    bool _playing = false;
    bool _transcriptShown = false;
};
