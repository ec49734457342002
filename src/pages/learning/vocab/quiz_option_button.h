#pragma once

#include "pages/learning/vocab/vocab_view_state.h"

#include <QAbstractButton>
#include <QVariantAnimation>

class QuelmShadowLayer;

// One quiz option, full width: "n. word" in bold. Open, it is white and clickable; after the
// answer it shows whether it was the right one, the wrong choice, or neither.
class QuizOptionButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit QuizOptionButton(QWidget* parent = nullptr);

    void render(int number, const VocabViewState::QuizOption& option);
    VocabViewState::OptionLook look() const { return _look; }
    QSize sizeHint() const override;
    QVariantAnimation& colourChange() { return _colourChange; }

    static constexpr int colourChangeMs = 200;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VocabViewState::OptionLook _look = VocabViewState::OptionLook::open;
    // The look being left while the colours change towards the new one.
    VocabViewState::OptionLook _previousLook = VocabViewState::OptionLook::open;
    QVariantAnimation _colourChange;
};
