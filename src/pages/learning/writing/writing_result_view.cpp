/*
 * Builds the marked-essay screen in one scrolling column that showResult wipes and refills on each
 * call. Without aiFeedback it shows only a centred notice; otherwise it adds a score card, one
 * section card per non-empty part of the parsed review, and a new-essay button forwarded as
 * newEssayRequested. Section cards carry an object name and a title property so that sectionTitles
 * can read them back.
 */
#include "pages/learning/writing/writing_result_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/writing/feedback_section_card.h"
#include "pages/learning/writing/score_badge.h"
#include "pages/learning/writing/writing_feedback.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A score at or above this gets the positive colour on the badge; a lower or missing score gets
// the warning colour.
constexpr double goodScore = 7;
constexpr double grammarFillOpacity = 0.06;
constexpr int grammarRadius = 12;

// The text is escaped before wrapping, so review text holding markup characters shows literally in
// rich-text labels.
QString colored(const QString& text, QRgb color)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(quelmCssColor(color), text.toHtmlEscaped());
}

QString struck(const QString& text, QRgb color)
{
    return QStringLiteral("<s style=\"color:%1\">%2</s>").arg(quelmCssColor(color), text.toHtmlEscaped());
}

// Rich-text label in a text style's font and colour, wrapping and mouse-selectable; the caller
// passes HTML that is already escaped.
QLabel* richLabel(const QString& html, const QuelmTextStyle& style = QuelmTextStyle::bodyMedium)
{
    auto* label = new QLabel(html);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFont(quelmFont(style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, quelmTextColor(style));
    label->setPalette(palette);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* bodyLabel(const QString& text)
{
    QLabel* label = quelmLabel(text, QuelmTextStyle::bodyMedium);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* strengthRow(const QString& line)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(QuelmSpacing::xs);
    // The dot is top-aligned so it stays beside the first line when a strength wraps onto several.
    auto* dot = richLabel(colored(QStringLiteral("●"), QuelmPalette::positive), QuelmTextStyle::caption);
    layout->addWidget(dot, 0, Qt::AlignTop);
    layout->addWidget(bodyLabel(line), 1);
    return row;
}

QWidget* grammarCard(const WritingFeedback::GrammarError& error, const WritingTexts& texts)
{
    // The object-name selector keeps the tinted background and rounded corners on this frame
    // alone, not on the labels inside it.
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("grammarError"));
    card->setStyleSheet(QStringLiteral("#grammarError { background: %1; border-radius: %2px; }")
                            .arg(quelmColor(QuelmPalette::error, grammarFillOpacity).name(QColor::HexArgb))
                            .arg(grammarRadius));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(QuelmSpacing::sm, QuelmSpacing::sm, QuelmSpacing::sm, QuelmSpacing::sm);
    column->setSpacing(QuelmSpacing::xxs);
    column->addWidget(richLabel(QStringLiteral("❌ ") + struck(error.original, QuelmPalette::error)));
    column->addWidget(richLabel(colored(texts.grammarCorrection(error.correction), QuelmPalette::positive)));
    if (!error.explanation.isEmpty())
        column->addWidget(quelmLabel(error.explanation, QuelmTextStyle::bodySmall));
    return card;
}

QString suggestionLine(const WritingFeedback::VocabularySuggestion& suggestion)
{
    // Builds "original → suggestion：reason", with the original struck through in the muted colour
    // and the suggestion bold in the warning colour; all three parts are escaped.
    return struck(suggestion.original + QLatin1Char(' '), QuelmPalette::muted) + QStringLiteral("→ ")
        + QStringLiteral("<b style=\"color:%1\">%2</b>")
              .arg(quelmCssColor(QuelmPalette::warning), suggestion.suggestion.toHtmlEscaped())
        + QStringLiteral("：") + suggestion.reason.toHtmlEscaped();
}

QString scoreText(const std::optional<double>& score)
{
    // A missing score shows as 0.0; a score of 7 shows as 7.0, always with one decimal.
    return QString::number(score.value_or(0), 'f', 1);
}

} // namespace

WritingResultView::WritingResultView(QWidget* parent)
    : QWidget(parent)
{
    auto* content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(QuelmSpacing::lg, QuelmSpacing::xs, QuelmSpacing::lg, QuelmSpacing::xl);
    _column->setSpacing(QuelmSpacing::md);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quelmScrollArea(content));
}

void WritingResultView::showResult(const WritingExercise& result, qint64 lightCost)
{
    // Old content is removed first, so repeated calls never stack results.
    _clear();
    const AppLocalizations& texts = AppLocalizations::of(*this);
    if (!result.aiFeedback) {
        QLabel* none = quelmLabel(texts.noWritingFeedback(), QuelmTextStyle::bodyMedium);
        none->setObjectName(QStringLiteral("noFeedback"));
        none->setAlignment(Qt::AlignCenter);
        // Stretches above and below centre the notice vertically; no button is added, so this
        // screen offers no new essay.
        _column->addStretch(1);
        _column->addWidget(none);
        _column->addStretch(1);
        return;
    }
    // The colour choice uses the same value_or(0) as the text, so a missing score shows as 0.0 in
    // the warning colour.
    const double score = result.score.value_or(0);
    auto* scoreCard = new QuelmCard;
    auto* scoreContent = new QWidget;
    auto* scoreRow = new QHBoxLayout(scoreContent);
    scoreRow->setContentsMargins(0, 0, 0, 0);
    scoreRow->setSpacing(QuelmSpacing::md);
    auto* badge = new ScoreBadge(scoreText(result.score), texts.writingScoreOutOf(),
                                 quelmColor(score >= goodScore ? QuelmPalette::positive : QuelmPalette::warning));
    badge->setObjectName(QStringLiteral("scoreBadge"));
    scoreRow->addWidget(badge);
    scoreRow->addWidget(quelmLabel(texts.writingResultTitle(), QuelmTextStyle::titleLarge), 1);
    scoreCard->setChild(scoreContent);
    scoreCard->setPadding(QMargins(QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg, QuelmSpacing::lg));
    _column->addWidget(scoreCard);
    _addSections(*result.aiFeedback);

    // The label carries lightCost because a new essay begins with a new task request, charged at
    // that rate.
    auto* again = new QuelmPrimaryButton(texts.newEssay(lightCost));
    again->setObjectName(QStringLiteral("newEssayButton"));
    again->setIcon(quelmIcon(QuelmIconName::refresh));
    again->setExpand(true);
    connect(again, &QAbstractButton::clicked, this, &WritingResultView::newEssayRequested);
    _column->addWidget(again);
    // The trailing stretch keeps the cards at the top when they are shorter than the scroll area.
    _column->addStretch(1);
}

void WritingResultView::_addSections(const Json& feedback)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const WritingFeedback review = WritingFeedback::fromJson(feedback);
    // Each card is appended to the column as soon as it is made, so sections appear in the order
    // of the calls below.
    const auto section = [this](QuelmIconName icon, QRgb color, const QString& title) {
        auto* card = new FeedbackSectionCard(icon, quelmColor(color), title);
        card->setObjectName(QStringLiteral("feedbackSection"));
        card->setProperty("sectionTitle", title);
        _column->addWidget(card);
        return card;
    };
    // The overall-comment card is always added, even for an empty comment, leaving only its
    // heading.
    FeedbackSectionCard* overall = section(QuelmIconName::editNote, QuelmPalette::primary, texts.overallComment());
    if (!review.overallComment.isEmpty())
        overall->addBody(bodyLabel(review.overallComment));
    if (!review.strengths.isEmpty()) {
        FeedbackSectionCard* card = section(QuelmIconName::checkCircle, QuelmPalette::positive, texts.writingStrengths());
        for (const QString& strength : review.strengths)
            card->addBody(strengthRow(texts.strengthLine(strength)));
    }
    if (!review.grammarErrors.isEmpty()) {
        FeedbackSectionCard* card = section(QuelmIconName::error, QuelmPalette::error, texts.grammarErrors());
        for (const WritingFeedback::GrammarError& error : review.grammarErrors)
            card->addBody(grammarCard(error, texts));
    }
    if (!review.vocabularySuggestions.isEmpty()) {
        FeedbackSectionCard* card =
            section(QuelmIconName::translate, QuelmPalette::warning, texts.vocabularySuggestions());
        for (const WritingFeedback::VocabularySuggestion& suggestion : review.vocabularySuggestions)
            card->addBody(richLabel(suggestionLine(suggestion)));
    }
    if (!review.structureFeedback.isEmpty())
        section(QuelmIconName::list, QuelmPalette::readingAccent, texts.structureFeedback())
            ->addBody(bodyLabel(review.structureFeedback));
    if (!review.improvedVersion.isEmpty())
        section(QuelmIconName::book, QuelmPalette::accomplished, texts.improvedVersion())
            ->addBody(bodyLabel(review.improvedVersion));
}

QStringList WritingResultView::sectionTitles() const
{
    QStringList titles;
    // _clear deletes old cards outright, so only the cards of the current result are found.
    for (QWidget* card : findChildren<QWidget*>(QStringLiteral("feedbackSection")))
        titles.append(card->property("sectionTitle").toString());
    return titles;
}

void WritingResultView::_clear()
{
    // takeAt(0) repeatedly empties the column; deleting each widget removes and frees it, while a
    // stretch item holds no widget, so only the item itself is freed.
    while (QLayoutItem* item = _column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}
