/*
 * Builds the About screen inside AccountScreen's frame: the constructor sets the title once, then
 * _render builds a fresh content column each time the system configuration changes and hands it to
 * setContent, which drops the previous one. The column holds the app icon tile, name, version and
 * a card with the product's paragraph, followed by a legal block only when some policy address is
 * configured and a support block only when a support e-mail resolves.
 */
#include "pages/about/about_page.h"

#include "app/app_context.h"
#include "config/market_config.h"
#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "pages/account/icon_square.h"
#include "providers/system_config_provider.h"
#include "services/support/support_email.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_shadows.h"
#include "widgets/contact_support_tiles.h"
#include "widgets/legal_policy_links.h"
#include "widgets/rounded_picture.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Passed to AccountScreen as the height of the header band behind the top of the page.
constexpr int headerHeight = 320;
constexpr int sideMargin = 20;
constexpr int iconSize = 120;
constexpr qreal iconRadius = 28;
constexpr qreal cardRadius = 24;
constexpr int cardPadding = 32;
constexpr int blockGap = 24;
// The tint strength handed to IconSquare::tinted for the sparkles icon.
constexpr qreal storyTint = 0.1;

// The app icon in a rounded box with a soft shadow.
class AppIconTile : public QWidget {
public:
    AppIconTile()
    {
        // The widget grows by the shadow's extent on each side so the shadow is not clipped; with
        // 10 on every side it is 140 by 140 around the 120 box.
        const QMargins shadow = quelmShadowExtent(QuelmShadows::card());
        setFixedSize(iconSize + shadow.left() + shadow.right(),
                     iconSize + shadow.top() + shadow.bottom());
        auto* picture = new RoundedPicture(QStringLiteral(":/assets/images/icon.svg"),
                                           QSize(iconSize, iconSize), iconRadius, this);
        // The picture is a child placed on the box that paintEvent fills, so it is drawn over the
        // surface and the shadow.
        picture->move(box().topLeft().toPoint());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shadow first, then the surface-coloured rounded box over it.
        paintQuelmShadows(painter, box(), iconRadius, QuelmShadows::card());
        painter.setPen(Qt::NoPen);
        painter.setBrush(quelmColor(QuelmPalette::surface));
        painter.drawRoundedRect(box(), iconRadius, iconRadius);
    }

private:
    QRectF box() const
    {
        QRectF box(0, 0, iconSize, iconSize);
        // Centred in the widget, leaving the shadow margins around it.
        box.moveCenter(QRectF(rect()).center());
        return box;
    }
};

QLabel* centredLabel(const QString& text, int size, QFont::Weight weight, QRgb color)
{
    // accountLabel word-wraps, so the centring applies to each wrapped line.
    QLabel* label = accountLabel(text, size, weight, color);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

AccountPanel* aboutCard(const QMargins& padding)
{
    return new AccountPanel(cardRadius, padding);
}

QWidget* blockTitle(const QString& text)
{
    QLabel* label = accountLabel(text, 16, QFont::Bold, QuelmPalette::inkStrong);
    // Indented 4 on the left with 8 below, the gap between a block's title and its card.
    label->setContentsMargins(4, 0, 0, 8);
    return label;
}

} // namespace

AboutPage::AboutPage(AppContext& context, QWidget* parent)
    : AccountScreen(headerHeight, parent)
    , _context(context)
{
    setTitle(AppLocalizations::of(*this).aboutQuelm());
    // Any configuration change rebuilds the whole content, since the policy and support blocks
    // depend on it.
    connect(&context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &AboutPage::_render);
    _render();
}

void AboutPage::_render()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const SystemConfigProvider& config = _context.systemConfigProvider();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, 8, sideMargin, 0);
    column->setSpacing(0);

    column->addWidget(new AppIconTile, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    QLabel* name =
        centredLabel(MarketConfig::appFullName(), 24, QFont::Bold, QuelmPalette::inkStrong);
    name->setObjectName(QStringLiteral("appName"));
    column->addWidget(name);
    column->addSpacing(6);
    QLabel* version = centredLabel(texts.versionLabel(QCoreApplication::applicationVersion()), 14,
                                   QFont::Medium, QuelmPalette::inkSecondary);
    version->setObjectName(QStringLiteral("appVersion"));
    column->addWidget(version);
    column->addSpacing(32);

    AccountPanel* nameCard =
        aboutCard(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(IconSquare::tinted(
        quelmArtworkIcon(QuelmArtwork::sparkles, quelmColor(QuelmPalette::story)),
        QuelmPalette::story, storyTint));
    heading->addWidget(
        accountLabel(texts.whyQuelm(), 17, QFont::Bold, QuelmPalette::inkStrong), 1);
    nameCard->column()->addLayout(heading);
    nameCard->column()->addSpacing(20);
    nameCard->column()->addWidget(
        accountLabel(texts.aboutParagraph(), 14, QFont::Normal, QuelmPalette::inkSecondary));
    column->addWidget(nameCard);

    const LegalPolicyAddresses policies = LegalPolicyAddresses::from(config.config());
    // Shown only when LegalPolicyLinks::hasAny finds a policy address.
    if (LegalPolicyLinks::hasAny(policies)) {
        column->addSpacing(blockGap);
        column->addWidget(blockTitle(texts.legal()));
        AccountPanel* legal = aboutCard(QMargins(0, 8, 0, 8));
        legal->setObjectName(QStringLiteral("legalBlock"));
        legal->column()->addWidget(new LegalPolicyLinks(policies));
        column->addWidget(legal);
    }
    // The support block needs a resolved e-mail; an empty one leaves out the block with its gap
    // and title.
    if (!resolveSupportEmail(config).isEmpty()) {
        column->addSpacing(blockGap);
        column->addWidget(blockTitle(texts.contactSupport()));
        AccountPanel* support = aboutCard(QMargins(0, 8, 0, 8));
        support->setObjectName(QStringLiteral("supportBlock"));
        support->column()->addWidget(new ContactSupportTiles(_context));
        column->addWidget(support);
    }
    column->addSpacing(40);
    // The stretch keeps the column at the top when it is shorter than the visible area.
    column->addStretch(1);
    // Replaces and deletes the content from the previous render.
    setContent(content);
}
