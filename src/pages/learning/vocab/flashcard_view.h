#pragma once

#include "pages/learning/vocab/vocab_view_state.h"

#include <QWidget>

#include <optional>
#include <utility>

class FittedWordLabel;
class GradientPanel;
class MoreWordsButton;
class QLabel;
class QPushButton;
class QuelmButton;
class QuelmCrossFade;
class QuelmTag;
class QStackedLayout;

// The flashcard mode: position and learned state above, the card (front: the word and its
// phonetic; back: the word, translation, part of speech and example), previous and next below.
class FlashcardView : public QWidget {
    Q_OBJECT

public:
    explicit FlashcardView(QWidget* parent = nullptr);

    void render(const VocabViewState& state);

    QString positionText() const;
    bool isShowingBack() const;
    QString learnedText() const;
    bool isFading() const;

    static constexpr int fadeMs = 320;

signals:
    void flipRequested();
    void previousRequested();
    void nextRequested();
    void markLearnedRequested();
    void speakRequested();
    void copyRequested();
    void moreWordsRequested();

private:
    QWidget* buildFront();
    QWidget* buildBack();
    QWidget* wordButtons();

    QLabel* _position;
    MoreWordsButton* _more;
    QPushButton* _learned;
    GradientPanel* _card;
    QStackedLayout* _sides;
    FittedWordLabel* _frontWord;
    QLabel* _phonetic;
    GradientPanel* _phoneticPill;
    QLabel* _backWord;
    QLabel* _translation;
    QuelmTag* _pos;
    GradientPanel* _exampleBox;
    QLabel* _example;
    QLabel* _exampleCn;
    QuelmButton* _previous;
    QuelmButton* _next;
    QuelmCrossFade* _fade;
    // The word and side on the card, to tell a change that fades from a redraw.
    std::optional<std::pair<qint64, bool>> _shown;
};
