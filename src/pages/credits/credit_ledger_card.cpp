/*
 * Builds one ledger card: a column of title and local time beside the signed amount, inside an
 * AccountPanel of radius and padding 16.
 */
#include "pages/credits/credit_ledger_card.h"

#include "core/local_time_text.h"
#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "services/credits/credit_ledger_item.h"
#include "theme/quelm_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr qreal cardRadius = 16;
constexpr int cardPadding = 16;

} // namespace

QuelmCard* creditLedgerCard(const AppLocalizations& texts, const CreditLedgerItem& item,
                            const QString& creditName)
{
    auto* card =
        new AccountPanel(cardRadius, QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    card->setObjectName(QStringLiteral("ledgerCard"));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    // Falls back to the transaction type when the entry has no description, so an entry without a
    // description still gets a title from its type.
    QLabel* title =
        accountLabel(item.description.isEmpty() ? item.transactionType : item.description, 15,
                     QFont::DemiBold, QuelmPalette::inkStrong);
    title->setObjectName(QStringLiteral("ledgerTitle"));
    left->addWidget(title);
    QLabel* time = accountLabel(localMinuteText(item.createdAt), 13, QFont::Normal,
                                QuelmPalette::inkSecondary);
    time->setObjectName(QStringLiteral("ledgerTime"));
    left->addWidget(time);
    row->addLayout(left, 1);
    // Zero counts as a gain: an amount of 0 takes the primary colour, and only negative amounts
    // take the debit colour.
    QLabel* amount = accountLabel(texts.ledgerAmount(item.amount, creditName), 16, QFont::Bold,
                                  item.amount >= 0 ? QuelmPalette::primary
                                                   : QuelmPalette::debit);
    amount->setObjectName(QStringLiteral("ledgerAmount"));
    // Without wrapping the amount stays on one line; the title column takes the stretch, so the
    // title wraps instead.
    amount->setWordWrap(false);
    row->addWidget(amount, 0, Qt::AlignTop);
    card->column()->addLayout(row);
    return card;
}
