#pragma once

#include "theme/quelm_card.h"

struct CreditLedgerItem;
class AppLocalizations;

// One ledger entry: what happened and when on the left, the signed amount on the right in
// brown for a gain and red for a spend.
QuelmCard* creditLedgerCard(const AppLocalizations& texts, const CreditLedgerItem& item,
                            const QString& creditName);
