/*
 * Builds the shared frame of the e-mail account forms: an app bar whose back button, also pressed
 * by Escape, closes the page through its Navigator, over a scroll area whose content centres the
 * column that subclasses fill through column(). paintEvent draws the page colour and the fading
 * band behind everything.
 */
#include "pages/account/account_form_page.h"

#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "theme/quelm_app_bar.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_scroll_area.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = QuelmSpacing::xxl;
constexpr int endMargin = QuelmSpacing::xl;

QLabel* textLabel(const QFont& font, const QColor& color)
{
    auto* label = new QLabel;
    // Plain text, so markup in a given string is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

QLabel* AccountFormPage::titleLabel()
{
    // Heading and subtitle share the ink colour and differ in size, weight and opacity, 0.87
    // against 0.54.
    return textLabel(quelmFont(28, QFont::Bold), quelmColor(QuelmPalette::ink, 0.87));
}

QLabel* AccountFormPage::subtitleLabel()
{
    return textLabel(quelmFont(15, QFont::Normal), quelmColor(QuelmPalette::ink, 0.54));
}

AccountFormPage::AccountFormPage(QWidget* parent)
    : QWidget(parent)
{
    auto* appBar = quelmAppBar(QString());
    auto* back = new QuelmIconButton(quelmIcon(QuelmIconName::arrowBack),
                                     AppLocalizations::of(*this).back());
    back->setColor(quelmColor(QuelmPalette::inkStrong));
    connect(back, &QAbstractButton::clicked, this, &AccountFormPage::closePage);
    quelmPressOnEscape(back);
    appBar->setLeading(back);

    // The column sits in the middle of the space below the bar while it fits, and scrolls
    // once it does not.
    auto* content = new QWidget;
    auto* centring = new QVBoxLayout(content);
    centring->setContentsMargins(sideMargin, endMargin, sideMargin, endMargin);
    centring->addStretch(1);
    // The column's own margins and spacing are 0, so every gap comes from what subclasses add.
    _column = new QVBoxLayout;
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    centring->addLayout(_column);
    centring->addStretch(1);

    // The band behind the page shows through.
    QScrollArea* area = quelmScrollArea(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(area, 1);
}

void AccountFormPage::closePage()
{
    // Without a navigator among the ancestors or route owners, the back button does nothing.
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this);
}

void AccountFormPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), quelmColor(QuelmPalette::surface));
    // The band fades from the highlight colour at the top to transparent surface at bandHeight,
    // 300 pixels down, over the surface fill.
    QLinearGradient band(0, 0, 0, bandHeight);
    band.setColorAt(0, quelmColor(QuelmPalette::highlight));
    band.setColorAt(1, quelmColor(QuelmPalette::surface, 0));
    painter.fillRect(QRect(0, 0, width(), bandHeight), band);
}
