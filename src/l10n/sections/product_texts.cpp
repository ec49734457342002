/*
 * Returns the application's own names and the fallback names of the credit unit and the three
 * plans, as English and Chinese pairs for pick. The English short and full names are identical.
 */
#include "l10n/sections/product_texts.h"

using namespace Qt::Literals::StringLiterals;

QString ProductTexts::appTitle() const
{
    return pick(u"Quelm"_s, u"青岚"_s);
}
QString ProductTexts::appFullName() const
{
    return pick(u"Quelm"_s, u"青岚翻译"_s);
}
QString ProductTexts::fallbackCreditName() const
{
    return pick(u"Credits"_s, u"岚露"_s);
}
QString ProductTexts::freePlanName() const
{
    return pick(u"Free"_s, u"基础版"_s);
}
QString ProductTexts::standardPlanName() const
{
    return pick(u"Standard"_s, u"黄金版"_s);
}
QString ProductTexts::premiumPlanName() const
{
    return pick(u"Premium"_s, u"白金版"_s);
}
