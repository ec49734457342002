/*
 * Shows a quiz marking: a summary card with the score in a round coloured badge and the count of
 * right answers, then one card per wrong answer. The widgets are built once. Each render recolours
 * the badge, rewrites the count and replaces every wrong-answer card, and the getters read the
 * labels back.
 */
#include "pages/learning/practice/quiz_results_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/practice/practice_blocks.h"
#include "theme/quelm_card.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int badgeSide = 88;
constexpr int scorePixelSize = 34;
constexpr qreal badgeBorder = 3;
constexpr int cardPadding = QuelmSpacing::md;

} // namespace

QuizResultsView::QuizResultsView(bool showsExplanations, QWidget* parent)
    : QWidget(parent)
    , _showsExplanations(showsExplanations)
    , _score(new QLabel)
    , _count(quelmLabel(QString(), QuelmTextStyle::bodyMedium))
    , _wrongAnswers(new QVBoxLayout)
{
    QVBoxLayout* column = practiceColumn(this, QuelmSpacing::sm);

    auto* summary = new QWidget;
    QVBoxLayout* summaryColumn = practiceColumn(summary, QuelmSpacing::sm);
    _score->setObjectName(QStringLiteral("scoreBadge"));
    _score->setAlignment(Qt::AlignCenter);
    _score->setFixedSize(badgeSide, badgeSide);
    _score->setFont(quelmFont(scorePixelSize, QFont::ExtraBold));
    summaryColumn->addWidget(_score, 0, Qt::AlignHCenter);
    _count->setObjectName(QStringLiteral("correctCount"));
    _count->setAlignment(Qt::AlignCenter);
    summaryColumn->addWidget(_count);
    column->addWidget(practiceCard(summary, cardPadding));

    _wrongAnswers->setContentsMargins(0, 0, 0, 0);
    _wrongAnswers->setSpacing(QuelmSpacing::sm);
    column->addLayout(_wrongAnswers);
}

void QuizResultsView::render(const QuizMarking& marking)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // A marking without a score shows 0. A score of 80 or more takes the positive colour, while 79
    // takes the warning colour.
    const qint64 score = marking.score.value_or(0);
    _scoreColor = quelmColor(score >= goodScore ? QuelmPalette::positive : QuelmPalette::warning);
    _score->setText(QString::number(score));
    // The first arg fills both %1 places with the score colour and %2 with its tint. Then %3
    // becomes the 3-pixel border and %4 the radius, 88 / 2 = 44, which makes the 88-pixel badge
    // round.
    _score->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border: %3px solid %1; border-radius: %4px;")
            .arg(quelmCssColor(_scoreColor.rgba()),
                 quelmCssColor(quelmColorAtOpacity(_scoreColor.rgba(), QuelmOpacity::tint)))
            .arg(badgeBorder)
            .arg(badgeSide / 2));
    // Example: results of right, wrong and right give a count of 2 out of 3.
    const auto correct = std::count_if(marking.results.begin(), marking.results.end(),
                                       [](const QuizResult& result) { return result.isCorrect; });
    _count->setText(texts.correctCount(correct, marking.results.size()));

    // Takes every item off the layout and deletes its card, so cards from an earlier marking never
    // pile up.
    while (QLayoutItem* item = _wrongAnswers->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QuizResult& result : marking.results) {
        if (result.isCorrect)
            continue;
        auto* content = new QWidget;
        QVBoxLayout* lines = practiceColumn(content, QuelmSpacing::xs);
        const auto addLine = [lines](const QString& text, const QuelmTextStyle& style) {
            lines->addWidget(wrappingLabel(text, style));
        };
        addLine(texts.wrongAnswerQuestion(result.question), QuelmTextStyle::fieldLabel);
        addLine(texts.yourAnswer(result.userAnswer), QuelmTextStyle::bodyMedium);
        addLine(texts.rightAnswer(result.correctAnswer), QuelmTextStyle::bodyMedium);
        // An explanation is added only when the page shows explanations and the result carries one
        // that is not empty.
        if (_showsExplanations && result.explanation && !result.explanation->isEmpty())
            addLine(texts.answerExplanation(*result.explanation), QuelmTextStyle::bodySmall);
        QuelmCard* card = practiceCard(content, cardPadding);
        card->setObjectName(QStringLiteral("wrongAnswerCard"));
        _wrongAnswers->addWidget(card);
    }
}

QString QuizResultsView::scoreText() const
{
    return _score->text();
}

QString QuizResultsView::countText() const
{
    return _count->text();
}

// Each entry holds the texts of the labels found inside one wrong-answer card, in the order
// findChildren returns them.
QList<QStringList> QuizResultsView::wrongAnswerLines() const
{
    QList<QStringList> cards;
    for (int i = 0; i < _wrongAnswers->count(); ++i) {
        QStringList lines;
        for (const QLabel* label : _wrongAnswers->itemAt(i)->widget()->findChildren<QLabel*>())
            lines.append(label->text());
        cards.append(lines);
    }
    return cards;
}
