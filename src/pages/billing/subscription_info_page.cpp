/*
 * Shows the plans page. Each render builds a PlansPageModel from the current system configuration
 * and market, then lays out the billing note, plan cards and purchase panel at once. The usage
 * cards, refund note and support tiles go into a placeholder that is filled after the first frame.
 * The provider's changed signal reruns the whole render, replacing the content.
 */
#include "pages/billing/subscription_info_page.h"

#include "app/app_context.h"
#include "config/build_settings.h"
#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "pages/billing/checkout_button_row.h"
#include "pages/billing/plans_page_model.h"
#include "pages/billing/plans_page_parts.h"
#include "providers/system_config_provider.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"
#include "widgets/contact_support_tiles.h"
#include "widgets/paypal_checkout_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 280;
constexpr int sideMargin = 20;
constexpr int endMargin = 12;
constexpr int sectionGap = 24;
constexpr int cardGap = 12;

} // namespace

SubscriptionInfoPage::SubscriptionInfoPage(AppContext& context, QWidget* parent)
    : AccountScreen(headerHeight, parent)
    , _context(context)
{
    setTitle(AppLocalizations::of(*this).plansAndUsage());
    // Connected before the first render so that a configuration loaded later rebuilds the page
    // with its numbers.
    connect(&context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &SubscriptionInfoPage::_render);
    _render();
}

void SubscriptionInfoPage::_render()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const SystemConfigProvider& config = _context.systemConfigProvider();
    // config() may be empty, in which case the model uses built-in credit rules and shows only the
    // free plan.
    const PlansPageModel model = PlansPageModel::build(config.config(), config.creditDisplayName(),
                                                       MarketConfig::market(), texts);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, endMargin, sideMargin, endMargin);
    column->setSpacing(0);

    AccountPanel* note = plansPanel();
    auto* noteTitle = new QHBoxLayout;
    noteTitle->setSpacing(8);
    noteTitle->addWidget(infoRow(texts.howBillingWorks()), 1);
    note->column()->addLayout(noteTitle);
    QLabel* noteText =
        accountLabel(model.billingNote, 13, QFont::Normal, QuelmPalette::inkSecondary);
    noteText->setObjectName(QStringLiteral("billingNote"));
    note->column()->addWidget(noteText);
    column->addWidget(note);
    column->addSpacing(sectionGap);

    column->addWidget(plansSectionTitle(texts.plans()));
    // Each card is followed by cardGap, the last one too.
    for (const PlansPageModel::PlanCard& card : model.planCards) {
        column->addWidget(planCard(card));
        column->addSpacing(cardGap);
    }

    // The last card already left cardGap, so adding sectionGap minus cardGap makes the gap before
    // the next heading 24 in all.
    column->addSpacing(sectionGap - cardGap);
    column->addWidget(plansSectionTitle(texts.howToBuy()));
    column->addWidget(_purchasePanel(model));

    // The usage rules and the support rows lie below the first screenful.
    auto* rest = new QWidget;
    // Added empty now so it already holds its place in the first frame; _fillRulesAndSupport fills
    // it later.
    column->addWidget(rest);
    column->addStretch(1);
    setContent(content);
    // The model is copied into the callback, since this local is gone by the time the callback
    // runs.
    afterFirstFrame([this, rest, model] { _fillRulesAndSupport(rest, model); });
}

void SubscriptionInfoPage::_fillRulesAndSupport(QWidget* holder, const PlansPageModel& model)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Gives the placeholder its own layout. Qt refuses a second layout on a widget, so each
    // placeholder is filled once.
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(sectionGap);
    column->addWidget(plansSectionTitle(texts.usage()));
    // Each usage card is followed by cardGap, as the plan cards are.
    const auto usage = [&](const QIcon& icon, QRgb color, const QString& title,
                           const QString& text) {
        column->addWidget(usageCard(icon, color, title, text));
        column->addSpacing(cardGap);
    };
    const auto tinted = [](QRgb color) { return QColor::fromRgba(color); };
    usage(quelmIcon(QuelmIconName::bolt, tinted(QuelmPalette::standardTranslation)),
          QuelmPalette::standardTranslation, texts.standardTranslation(), model.standardUsage);
    usage(quelmArtworkIcon(QuelmArtwork::sparkles, tinted(QuelmPalette::highDetailTranslation)),
          QuelmPalette::highDetailTranslation, texts.highDetailTranslation(),
          model.highDetailUsage);
    usage(quelmIcon(QuelmIconName::school, tinted(QuelmPalette::learning)),
          QuelmPalette::learning, texts.learning(), model.learningUsage);
    column->addWidget(infoRow(model.refundNote));

    column->addSpacing(sectionGap);
    column->addWidget(plansSectionTitle(texts.contactSupport()));
    AccountPanel* support = plansPanel();
    // Zero side padding lets the support tiles span the panel's full width, with only 8 above and
    // below.
    support->setPadding(QMargins(0, 8, 0, 8));
    support->column()->addWidget(new ContactSupportTiles(_context));
    column->addWidget(support);
    column->addSpacing(32);

}

QWidget* SubscriptionInfoPage::_purchasePanel(const PlansPageModel& model)
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    AccountPanel* panel = plansPanel();
    panel->setObjectName(QStringLiteral("purchasePanel"));
    // Without checkout, which covers every non-US market, the panel shows only the WeChat ID, the
    // QR code and what to send after paying.
    if (!model.paysByCheckout) {
        panel->column()->addWidget(manualPaymentContent(
            texts.addSupportOnWeChat(), texts.weChatId(BuildSettings::supportWeChatId()),
            model.manualPaymentInstruction));
        return panel;
    }
    panel->column()->addWidget(accountLabel(texts.payPalInstructions(), 13, QFont::Normal,
                                            QuelmPalette::inkSecondary));
    // In a US market without PayPal, or with no paid plans configured, the panel shows the
    // instructions only and no buttons.
    if (model.checkouts.isEmpty())
        return panel;
    panel->column()->addSpacing(12);
    QList<QWidget*> buttons;
    for (const PlansPageModel::Checkout& checkout : model.checkouts)
        buttons.append(
            new PayPalCheckoutButton(_context.apiClient(), checkout.planKey, checkout.planName));
    panel->column()->addWidget(new CheckoutButtonRow(buttons));
    return panel;
}
