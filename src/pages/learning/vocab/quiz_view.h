#pragma once

#include "pages/learning/vocab/vocab_view_state.h"

#include <QList>
#include <QWidget>

class GradientPanel;
class MoreWordsButton;
class QLabel;
class QuizOptionButton;
class QStackedLayout;

// The quiz mode: position, the hint, the translation to match with its verdict banner after
// the answer, and four options.
class QuizView : public QWidget {
    Q_OBJECT

public:
    static constexpr int optionCount = 4;

    explicit QuizView(QWidget* parent = nullptr);

    void render(const VocabViewState& state);

    QString questionText() const;
    QString bannerText() const;
    QuizOptionButton* option(int index) const { return _options[index]; }

signals:
    void optionChosen(int index);
    void moreWordsRequested();

private:
    QStackedLayout* _body;
    QLabel* _position;
    MoreWordsButton* _more;
    QLabel* _hint;
    GradientPanel* _question;
    QLabel* _translation;
    GradientPanel* _banner;
    QLabel* _bannerIcon;
    QLabel* _bannerText;
    QList<QuizOptionButton*> _options;
};
