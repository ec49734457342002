/*
 * Builds the plans page's widgets from PlansPageModel values: tier-coloured plan cards, usage
 * cards with a tinted icon square, info rows, and the manual payment block with the support QR
 * code. Every card is an AccountPanel from plansPanel, so all share radius and padding 16, and
 * each part fills that panel's column. Object names on the labels and panels let them be found by
 * name.
 */
#include "pages/billing/plans_page_parts.h"

#include "pages/account/account_panel.h"
#include "pages/account/icon_square.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "widgets/rounded_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal panelRadius = 16;
constexpr int panelPadding = 16;
constexpr int qrSize = 120;
constexpr qreal qrRadius = 12;
constexpr int qrFrame = 2;
constexpr qreal usageTint = 0.06;

// The three colours of a plan card: the panel background, the panel border, and the colour shared
// by the title, price and icon.
struct PlanLook {
    QRgb fill;
    QRgb border;
    QRgb accent;
};

// Standard and premium take their tier palette. Free, and any other value, falls through to the
// plain surface with border 0, which planCard reads as no border.
PlanLook lookOf(PlansPageModel::PlanTier tier)
{
    switch (tier) {
    case PlansPageModel::PlanTier::standard:
        return {QuelmPalette::standardTierFill, QuelmPalette::standardTierBorder,
                QuelmPalette::standardTier};
    case PlansPageModel::PlanTier::premium:
        return {QuelmPalette::premiumTierFill, QuelmPalette::premiumTierBorder,
                QuelmPalette::premiumTier};
    case PlansPageModel::PlanTier::free:
        break;
    }
    return {QuelmPalette::surface, 0, QuelmPalette::inkStrong};
}

// Renders the icon at the label's device pixel ratio so it stays sharp on high-density screens;
// the QSize is in logical pixels.
QLabel* iconLabel(const QIcon& icon, int size)
{
    auto* label = new QLabel;
    label->setPixmap(icon.pixmap(QSize(size, size), label->devicePixelRatioF()));
    return label;
}

// The support QR code with rounded corners inside a thin light border.
class QrCode : public QWidget {
public:
    // The widget is the picture plus qrFrame on each side: 120 + 2·2 = 124 pixels square, with the
    // picture placed at (2, 2).
    QrCode()
    {
        setFixedSize(qrSize + 2 * qrFrame, qrSize + 2 * qrFrame);
        auto* picture = new RoundedPicture(QStringLiteral(":/assets/images/wechat_qr_code.png"),
                                           QSize(qrSize, qrSize), qrRadius, this);
        picture->move(qrFrame, qrFrame);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(quelmColor(QuelmPalette::neutralSubtle), 1));
        painter.setBrush(quelmColor(QuelmPalette::surface));
        // The outer radius grows by the frame width, 12 + 2 = 14, so the border runs parallel to
        // the picture's rounded corners.
        const qreal frameRadius = qrRadius + qrFrame;
        // Inset by half a pixel so the one-pixel antialiased pen falls on whole pixels inside the
        // widget instead of being half clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), frameRadius,
                                frameRadius);
    }
};

} // namespace

AccountPanel* plansPanel()
{
    return new AccountPanel(panelRadius,
                            QMargins(panelPadding, panelPadding, panelPadding, panelPadding));
}

QWidget* plansSectionTitle(const QString& text)
{
    QLabel* label = accountLabel(text, 16, QFont::Bold, QuelmPalette::inkStrong);
    label->setContentsMargins(4, 0, 0, 8);
    return label;
}

QWidget* planCard(const PlansPageModel::PlanCard& card)
{
    const PlanLook look = lookOf(card.tier);
    AccountPanel* panel = plansPanel();
    panel->setObjectName(QStringLiteral("planCard"));
    panel->setBackground(QColor::fromRgba(look.fill));
    // The free plan's border is 0, so no border is set for it.
    if (look.border != 0)
        panel->setBorder(QColor::fromRgba(look.border));
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // Only paid tiers get the premium artwork icon, coloured with the tier accent, ahead of the
    // title.
    if (card.tier != PlansPageModel::PlanTier::free)
        top->addWidget(
            iconLabel(quelmArtworkIcon(QuelmArtwork::premium, QColor::fromRgba(look.accent)), 22));
    QLabel* title = accountLabel(card.title, 16, QFont::ExtraBold, look.accent);
    title->setObjectName(QStringLiteral("planTitle"));
    // The title takes the stretch so the price stays at the right edge.
    top->addWidget(title, 1);
    // The free card's price is empty, so its top row holds the title alone.
    if (!card.price.isEmpty()) {
        QLabel* price = accountLabel(card.price, 15, QFont::ExtraBold, look.accent);
        price->setObjectName(QStringLiteral("planPrice"));
        price->setAlignment(Qt::AlignRight | Qt::AlignTop);
        top->addWidget(price);
    }
    panel->column()->addLayout(top);
    panel->column()->addSpacing(12);
    QLabel* description =
        accountLabel(card.description, 13, QFont::Normal, QuelmPalette::inkSecondary);
    description->setObjectName(QStringLiteral("planDescription"));
    panel->column()->addWidget(description);
    return panel;
}

QWidget* usageCard(const QIcon& icon, QRgb color, const QString& title, const QString& text)
{
    AccountPanel* panel = plansPanel();
    panel->setObjectName(QStringLiteral("usageCard"));
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    // The icon is aligned to the top so it stays beside the title when the body wraps onto several
    // lines.
    row->addWidget(IconSquare::tinted(icon, color, usageTint), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(accountLabel(title, 15, QFont::Bold, QuelmPalette::inkStrong));
    QLabel* body = accountLabel(text, 13, QFont::Normal, QuelmPalette::inkSecondary);
    body->setObjectName(QStringLiteral("usageText"));
    texts->addWidget(body);
    row->addLayout(texts, 1);
    panel->column()->addLayout(row);
    return panel;
}

QWidget* infoRow(const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 8, 4, 0);
    layout->setSpacing(8);
    layout->addWidget(iconLabel(quelmIcon(QuelmIconName::info,
                                          QColor::fromRgba(QuelmPalette::inkSecondary)),
                                16),
                      0, Qt::AlignTop);
    layout->addWidget(accountLabel(text, 12, QFont::Normal, QuelmPalette::inkSecondary), 1);
    return row;
}

QWidget* manualPaymentContent(const QString& heading, const QString& weChatIdText,
                              const QString& instruction)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel* title = accountLabel(heading, 15, QFont::Bold, QuelmPalette::inkStrong);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    QLabel* pill = accountLabel(weChatIdText, 13, QFont::DemiBold, QuelmPalette::primaryMedium);
    pill->setObjectName(QStringLiteral("weChatId"));
    // The ID stays on one line so the pill keeps its padding around a single row; the label fills
    // its background with warmTint through the palette's Window role.
    pill->setWordWrap(false);
    pill->setContentsMargins(12, 4, 12, 4);
    pill->setAutoFillBackground(true);
    QPalette palette = pill->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(QuelmPalette::warmTint));
    pill->setPalette(palette);
    column->addWidget(pill, 0, Qt::AlignHCenter);
    column->addWidget(new QrCode, 0, Qt::AlignHCenter);
    QLabel* text = accountLabel(instruction, 13, QFont::Normal, QuelmPalette::inkSecondary);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    return content;
}
