/*
 * Builds the single hotkey rule text, English then Chinese into pick.
 */
#include "l10n/sections/hotkey_texts.h"

using namespace Qt::Literals::StringLiterals;

QString HotkeyTexts::modifierHint() const
{
    return pick(u"Include at least one modifier key, such as Ctrl, Alt, or Shift"_s,
                u"请至少包含一个修饰键，例如 Ctrl、Alt 或 Shift"_s);
}
