/*
 * Shows who is signed in, their balance, plan and plan end, entries to the plans and credit
 * history pages and a sign-out button, or a centred notice when nobody is signed in. _render
 * rebuilds the whole content from the user and system configuration providers, and both providers'
 * changed signals call it, so every update replaces the widgets rather than patching them. On its
 * first show the page asks the user provider to reload the credit info.
 */
#include "pages/account/profile_page.h"

#include "app/app_context.h"
#include "app/routes.h"
#include "core/async.h"
#include "core/json.h"
#include "core/local_time_text.h"
#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "pages/account/account_panel.h"
#include "pages/account/profile_parts.h"
#include "providers/system_config_provider.h"
#include "providers/user_provider.h"
#include "theme/quelm_button.h"
#include "theme/quelm_palette.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 280;
constexpr int sideMargin = 20;
constexpr int endMargin = 16;

// Text of one member of an optional JSON object; no object gives nullopt, so callers can supply a
// default with value_or.
std::optional<QString> member(const std::optional<Json>& object, const char* key)
{
    return object ? jsonMemberText(*object, key) : std::nullopt;
}

} // namespace

ProfilePage::ProfilePage(AppContext& context, QWidget* parent)
    : AccountScreen(headerHeight, parent)
    , _context(context)
{
    setTitle(AppLocalizations::of(*this).account());

    connect(&context.userProvider(), &UserProvider::changed, this, &ProfilePage::_render);
    connect(&context.systemConfigProvider(), &SystemConfigProvider::changed, this,
            &ProfilePage::_render);
    // Builds the first content at once, before any provider signal arrives.
    _render();
}

void ProfilePage::showEvent(QShowEvent* event)
{
    AccountScreen::showEvent(event);
    if (_shownOnce)
        return;
    _shownOnce = true;
    // The balance may have changed since it was last loaded (a purchase, a charge elsewhere);
    // the reload waits until the page has drawn its first frame.
    QTimer::singleShot(0, this, [this] {
        // Fired without waiting; the page keeps showing the balance it already has, and an error
        // is only reported with this prefix.
        fireAndForget(_context.userProvider().fetchCreditInfo(),
                      QStringLiteral("Profile credit reload failed: "));
    });
}

void ProfilePage::_render()
{
    // Each call builds a fresh content widget and hands it to setContent.
    if (_context.userProvider().isLoggedIn()) {
        setContent(_signedInContent());
        return;
    }
    QLabel* signedOut = accountLabel(AppLocalizations::of(*this).notSignedIn(), 16, QFont::Medium,
                                     QuelmPalette::inkSecondary);
    signedOut->setObjectName(QStringLiteral("notSignedIn"));
    signedOut->setAlignment(Qt::AlignCenter);
    setContent(signedOut);
}

QWidget* ProfilePage::_signedInContent()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const UserProvider& user = _context.userProvider();
    const SystemConfigProvider& config = _context.systemConfigProvider();
    const auto& credit = user.creditInfo();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, endMargin, sideMargin, endMargin);
    column->setSpacing(0);
    column->addWidget(_header());
    column->addSpacing(36);
    // Defaults for missing members: balance 0, the plan name looked up for free, and the end date
    // converted from an empty string; the asset card leaves out the expiry row when that text is
    // empty.
    column->addWidget(profileAssetCard(
        texts,
        {config.creditDisplayName(), member(credit, "credit_balance").value_or(QStringLiteral("0")),
         config.getPlanName(member(credit, "subscription_plan").value_or(QStringLiteral("free"))),
         isoToLocalMinuteText(member(credit, "subscription_end_date").value_or(QString()))}));
    column->addSpacing(24);
    QuelmCard* plans =
        profileEntryCard(plansEntryIcon(), texts.plansAndUsage(), texts.plansAndUsageSubtitle());
    plans->setObjectName(QStringLiteral("plansEntry"));
    // Routes builds the target page; _open passes it to the navigator or deletes it.
    connect(plans, &QuelmCard::tapped, this, [this] { _open(Routes::plans(_context)); });
    column->addWidget(plans);
    column->addSpacing(24);
    QuelmCard* ledger =
        profileEntryCard(ledgerEntryIcon(), texts.creditHistory(), texts.creditHistorySubtitle());
    ledger->setObjectName(QStringLiteral("ledgerEntry"));
    connect(ledger, &QuelmCard::tapped, this, [this] { _open(Routes::creditLedger(_context)); });
    column->addWidget(ledger);
    column->addSpacing(40);
    column->addWidget(_signOutButton());
    column->addStretch(1);
    return content;
}

QWidget* ProfilePage::_header()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    const auto& info = _context.userProvider().userInfo();
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The avatar always draws the same person icon; nothing from the user info goes into it.
    column->addWidget(new ProfileAvatar, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    // Falls back to a localized default name when the user info or its nickname member is missing.
    QLabel* name = accountLabel(member(info, "nickname").value_or(texts.defaultUserName()), 22,
                                QFont::Bold, QuelmPalette::inkStrong);
    name->setObjectName(QStringLiteral("profileName"));
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    QLabel* email = accountLabel(member(info, "email").value_or(texts.noEmailOnAccount()), 14,
                                 QFont::Normal, QuelmPalette::inkSecondary);
    email->setObjectName(QStringLiteral("profileEmail"));
    email->setAlignment(Qt::AlignHCenter);
    column->addWidget(email);
    return header;
}

QWidget* ProfilePage::_signOutButton()
{
    auto* button =
        new QuelmButton(AppLocalizations::of(*this).signOut(), QuelmButtonStyle::destructiveOutlined());
    button->setObjectName(QStringLiteral("signOutButton"));
    button->setExpand(true);
    connect(button, &QAbstractButton::clicked, this, &ProfilePage::_signOut);
    return button;
}

void ProfilePage::_open(QWidget* page)
{
    // Without a navigator the freshly built page has no owner, so it is deleted here.
    if (Navigator* navigator = Navigator::of(this))
        navigator->open(page);
    else
        delete page;
}

void ProfilePage::_signOut()
{
    // Logout runs without being awaited: the page closes at once, and a failure is only reported
    // with this prefix.
    fireAndForget(_context.userProvider().logout(), QStringLiteral("Sign-out failed: "));
    if (Navigator* navigator = Navigator::of(this))
        navigator->close(this);
}
