/*
 * Builds the parts of the profile screen: a drawn avatar circle, the credit card with balance,
 * plan and optional expiry rows, tappable entry cards, and the two icon squares used on those
 * entries. Every builder returns a new widget without a parent for the caller's layout to adopt.
 * Texts arrive already localized or formatted; these functions only arrange and style them.
 */
#include "pages/account/profile_parts.h"

#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "pages/account/icon_square.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int avatarRadius = 46;
constexpr int avatarRing = 4;
constexpr int avatarIconSize = 50;
constexpr int cardRadius = 24;
constexpr int cardPadding = 20;
constexpr int iconSize = 22;

// Label on the left, value on the right with a stretch between; the value does not wrap, so a long
// balance or plan name stays on one line.
QWidget* assetRow(const QString& label, const QString& value, QRgb valueColor, bool bold,
                  int valueSize)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->addWidget(accountLabel(label, 15, QFont::Medium, QuelmPalette::inkSecondary));
    layout->addStretch(1);
    QLabel* valueLabel =
        accountLabel(value, valueSize, bold ? QFont::Bold : QFont::Medium, valueColor);
    valueLabel->setWordWrap(false);
    layout->addWidget(valueLabel);
    return row;
}

} // namespace

ProfileAvatar::ProfileAvatar(QWidget* parent)
    : QWidget(parent)
{
    // Fixed to sizeHint so the layout reserves room for the shadow around the circle, not just the
    // circle.
    setFixedSize(sizeHint());
}

QSize ProfileAvatar::sizeHint() const
{
    const QMargins shadow = quelmShadowExtent(QuelmShadows::subtle());
    // 2 × (46 + 4) = 100 pixels: the inner disc's radius plus the ring, doubled.
    const int diameter = 2 * (avatarRadius + avatarRing);
    return QSize(diameter + shadow.left() + shadow.right(),
                 diameter + shadow.top() + shadow.bottom());
}

void ProfileAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = 2 * (avatarRadius + avatarRing);
    QRectF ring(0, 0, diameter, diameter);
    // Centred rather than placed at the origin, so the shadow extent added in sizeHint lies around
    // the circle on every side.
    ring.moveCenter(QRectF(rect()).center());
    paintQuelmShadows(painter, ring, diameter / 2.0, QuelmShadows::subtle());
    painter.setPen(Qt::NoPen);
    painter.setBrush(quelmColor(QuelmPalette::surface));
    // Full disc in the surface colour first; the disc drawn over it is 4 pixels smaller on each
    // side, which leaves a ring of surface colour.
    painter.drawEllipse(ring);
    painter.setBrush(QColor::fromRgba(QuelmPalette::neutralSubtle));
    painter.drawEllipse(
        ring.marginsRemoved(QMarginsF(avatarRing, avatarRing, avatarRing, avatarRing)));
    QRect icon(0, 0, avatarIconSize, avatarIconSize);
    icon.moveCenter(ring.center().toPoint());
    quelmIcon(QuelmIconName::person, QColor::fromRgba(QuelmPalette::inkFaint))
        .paint(&painter, icon);
}

QuelmCard* profileAssetCard(const AppLocalizations& texts, const ProfileAssets& assets)
{
    // The last row brings its own 12-pixel bottom margin, so the card pads only 8 below it instead
    // of 20.
    auto* card = new AccountPanel(cardRadius, QMargins(cardPadding, cardPadding, cardPadding, 8));
    card->setObjectName(QStringLiteral("assetCard"));
    QVBoxLayout* column = card->column();

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new QuelmIconBadge(
        quelmArtworkIcon(QuelmArtwork::wallet, QColor::fromRgba(QuelmPalette::primaryMedium)),
        QColor::fromRgba(QuelmPalette::primaryMedium), iconSize, 10));
    titleRow->addWidget(accountLabel(texts.myCredits(assets.creditName), 17, QFont::Bold,
                                     QuelmPalette::inkStrong),
                        1);
    column->addLayout(titleRow);
    column->addSpacing(12);
    column->addWidget(accountLabel(texts.creditExplanation(assets.creditName), 13, QFont::Normal,
                                   QuelmPalette::inkSecondary));
    column->addSpacing(8);
    QWidget* balance =
        assetRow(texts.balance(), assets.balance, QuelmPalette::inkStrong, true, 18);
    balance->setObjectName(QStringLiteral("balanceRow"));
    column->addWidget(balance);
    column->addWidget(quelmDivider());
    QWidget* plan =
        assetRow(texts.plan(), assets.planName, QuelmPalette::primaryMedium, true, 15);
    plan->setObjectName(QStringLiteral("planRow"));
    column->addWidget(plan);
    // The divider and expiry row appear only for non-empty text, so an account without an end date
    // shows balance and plan alone.
    if (!assets.expiry.isEmpty()) {
        column->addWidget(quelmDivider());
        QWidget* expiry =
            assetRow(texts.expires(), assets.expiry, QuelmPalette::inkStrong, false, 15);
        expiry->setObjectName(QStringLiteral("expiryRow"));
        column->addWidget(expiry);
    }
    return card;
}

QuelmCard* profileEntryCard(QWidget* iconSquare, const QString& title, const QString& subtitle)
{
    auto* card = new AccountPanel(cardRadius, QMargins(cardPadding, 18, cardPadding, 18));
    // Tapping is handled by the card; the caller connects its tapped signal.
    card->setTappable(true);
    card->setCursor(Qt::PointingHandCursor);
    card->setAccessibleName(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(iconSquare);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(accountLabel(title, 16, QFont::Bold, QuelmPalette::inkStrong));
    texts->addWidget(accountLabel(subtitle, 13, QFont::Normal, QuelmPalette::inkSecondary));
    row->addLayout(texts, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(
        quelmIcon(QuelmIconName::chevronRight, QColor::fromRgba(QuelmPalette::inkFaint))
            .pixmap(QSize(iconSize, iconSize), chevron->devicePixelRatioF()));
    row->addWidget(chevron);
    card->column()->addLayout(row);
    // Runs after every child is added: labels and icons let the mouse through to the card, so a
    // tap anywhere on it counts; a child added later would catch the mouse itself.
    for (QWidget* child : card->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    return card;
}

QWidget* plansEntryIcon()
{
    // The gradient runs diagonally across the 42-pixel square in the square's own coordinates,
    // light gold at the top left to gold at the bottom right.
    QLinearGradient gradient(0, 0, IconSquare::side, IconSquare::side);
    gradient.setColorAt(0, quelmColor(QuelmPalette::goldLight));
    gradient.setColorAt(1, quelmColor(QuelmPalette::gold));
    return new IconSquare(quelmArtworkIcon(QuelmArtwork::diamond, quelmColor(QuelmPalette::onDark)),
                          QBrush(gradient));
}

QWidget* ledgerEntryIcon()
{
    // Unlike the plans icon, a flat fill: the receipt artwork on the warm tint.
    return new IconSquare(quelmArtworkIcon(QuelmArtwork::receipt,
                                           QColor::fromRgba(QuelmPalette::primaryLight)),
                          QBrush(QColor::fromRgba(QuelmPalette::warmTint)));
}
