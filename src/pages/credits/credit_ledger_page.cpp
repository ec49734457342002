/*
 * Shows the credit ledger. The constructor starts one asynchronous fetch, and _render swaps the
 * page content between a spinner, an error, an empty message and the list of cards according to
 * _loading, _error and _items. _load sets the loading state and renders before it waits, then
 * stores either the items or the failure text and renders again.
 */
#include "pages/credits/credit_ledger_page.h"

#include "app/app_context.h"
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "pages/credits/credit_ledger_card.h"
#include "providers/system_config_provider.h"
#include "services/net/failure_text.h"
#include "theme/quelm_palette.h"
#include "widgets/progress_spinner.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = 20;
constexpr int endMargin = 16;
constexpr int cardGap = 12;

// Removes only the first occurrence of the prefix, wherever it sits: "Load: Exception: timeout"
// becomes "Load: timeout".
QString withoutExceptionPrefix(QString text)
{
    const QString prefix = QStringLiteral("Exception: ");
    const qsizetype at = text.indexOf(prefix);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

// `alignment` places a widget narrower than the page; text takes the whole width and centres
// its lines itself, or the layout would give it the height of its lines at the whole width.
QWidget* centred(QWidget* widget, Qt::Alignment alignment = Qt::AlignHCenter)
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->addStretch(1);
    layout->addWidget(widget, 0, alignment);
    layout->addStretch(1);
    return holder;
}

QWidget* centredText(const QString& text)
{
    QLabel* label = accountLabel(text, 15, QFont::Normal, QuelmPalette::inkSecondary);
    label->setObjectName(QStringLiteral("ledgerMessage"));
    label->setAlignment(Qt::AlignCenter);
    // An empty alignment lets the label take the whole width and centre its own lines.
    return centred(label, {});
}

} // namespace

CreditLedgerPage::CreditLedgerPage(AppContext& context, QWidget* parent)
    : AccountScreen(0, parent)
    , _context(context)
    , _service(context.apiClient())
{
    setTitle(AppLocalizations::of(*this).creditHistory());
    // Draws the progress circle before its first wait.
    fireAndForget(_load(), QStringLiteral("Credit ledger load failed: "));
}

QCoro::Task<> CreditLedgerPage::_load()
{
    // Guards against the page being destroyed while the fetch is pending; after the await, this is
    // touched only if it still exists.
    QPointer self = this;
    _loading = true;
    _error.reset();
    _render();
    QList<CreditLedgerItem> items;
    std::optional<QString> error;
    try {
        // Any std::exception from the fetch becomes display text; other exception types are not
        // caught here.
        items = co_await _service.fetchLedger();
    } catch (const std::exception& failure) {
        error = withoutExceptionPrefix(failureTextForm(failure));
    }
    if (!self)
        co_return;
    _loading = false;
    _items = std::move(items);
    _error = std::move(error);
    _render();
}

void CreditLedgerPage::_render()
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    // Order matters: loading is checked first, then the error, since a failed load also leaves the
    // list empty.
    if (_loading) {
        setContent(centred(new ProgressSpinner));
    } else if (_error) {
        setContent(centredText(texts.couldNotLoadCreditHistory(*_error)));
    } else if (_items.isEmpty()) {
        setContent(centredText(texts.noCreditActivity()));
    } else {
        auto* content = new QWidget;
        auto* list = new QVBoxLayout(content);
        list->setContentsMargins(sideMargin, endMargin, sideMargin, endMargin);
        list->setSpacing(cardGap);
        // Read once per render and passed to every card.
        const QString creditName = _context.systemConfigProvider().creditDisplayName();
        for (const CreditLedgerItem& item : _items)
            list->addWidget(creditLedgerCard(texts, item, creditName));
        list->addStretch(1);
        setContent(content);
    }
}
