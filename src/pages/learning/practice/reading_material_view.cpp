/*
 * Shows a reading article as two cards: a header with the title and a tag, then a card with the
 * text. The labels start empty and render fills them from one article. The getters read the shown
 * text back.
 */
#include "pages/learning/practice/reading_material_view.h"

#include "l10n/app_localizations.h"
#include "pages/learning/practice/practice_blocks.h"
#include "theme/quelm_card.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(const QuelmTextStyle& style, const char* name)
{
    QLabel* label = wrappingLabel(QString(), style);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

ReadingMaterialView::ReadingMaterialView(QWidget* parent)
    : QWidget(parent)
    , _title(namedLabel(QuelmTextStyle::titleLarge, "articleTitle"))
    , _tag(new QuelmTag(QString(), quelmColor(QuelmPalette::muted)))
    , _content(namedLabel(QuelmTextStyle::bodyMedium, "articleContent"))
{
    QVBoxLayout* column = practiceColumn(this, QuelmSpacing::sm);

    auto* header = new QWidget;
    QVBoxLayout* headerColumn = practiceColumn(header, QuelmSpacing::xs);
    headerColumn->addWidget(_title);
    headerColumn->addWidget(_tag, 0, Qt::AlignLeft);
    // The header card takes practiceCard's default padding, QuelmSpacing::lg.
    column->addWidget(practiceCard(header));

    // Only mouse selection is enabled, so the text can be selected but not edited or selected by
    // keyboard.
    _content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(practiceCard(_content));
}

void ReadingMaterialView::render(const ReadingArticle& article)
{
    _title->setText(article.title);
    // The tag's wording comes from the article's difficulty and word count, and its colour from
    // the difficulty alone.
    _tag->setText(AppLocalizations::of(*this).articleLength(article.difficulty, article.wordCount));
    _tag->setColor(quelmDifficultyColor(article.difficulty));
    _content->setText(article.content);
}

QString ReadingMaterialView::titleText() const
{
    return _title->text();
}

QString ReadingMaterialView::tagText() const
{
    return _tag->text();
}

QString ReadingMaterialView::contentText() const
{
    return _content->text();
}
