/*
 * Lays out one global shortcut: a square always in the shortcut's colour, the title above a
 * secondary label for the combination, and a Change button. The button's click is forwarded as
 * changeRequested, so the row itself opens nothing. The owner writes the combination through
 * setShortcutText; until then the label shows the localized loading text.
 */
#include "pages/settings/shortcut_row.h"

#include "l10n/app_localizations.h"
#include "pages/account/account_panel.h"
#include "pages/settings/settings_icon_square.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_artwork_icon.h"
#include "theme/quelm_button.h"
#include "theme/quelm_button_style.h"
#include "theme/quelm_settings_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int changeButtonHeight = 36;

} // namespace

ShortcutRow::ShortcutRow(const char* artwork, QRgb color, const QString& title, QWidget* parent)
    : QWidget(parent)
    , _shortcut(accountLabel(QString(), 13, QFont::Normal, QuelmPalette::inkSecondary))
{
    const AppLocalizations& texts = AppLocalizations::of(*this);
    auto* square = new SettingsIconSquare;
    // Unlike the radio rows, this square has no grey idle look; it is coloured once and never
    // changes.
    square->setLook(quelmArtworkIcon(artwork, QColor::fromRgba(color)),
                    quelmColor(color, QuelmSettingsColors::shortcutIconFill));
    auto* labels = new QVBoxLayout;
    labels->setSpacing(4);
    labels->addWidget(accountLabel(title, 15, QFont::DemiBold, QuelmPalette::inkStrong));
    labels->addWidget(_shortcut);
    auto* change = new QuelmButton(texts.change(), QuelmButtonStyle::inkOnLight());
    // The object name lets the Change button be found by name, for example with findChild.
    change->setObjectName(QStringLiteral("changeShortcut"));
    change->setButtonHeight(changeButtonHeight);
    // Connecting one signal straight to another forwards every click without extra code.
    connect(change, &QAbstractButton::clicked, this, &ShortcutRow::changeRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    row->addWidget(square, 0, Qt::AlignVCenter);
    row->addLayout(labels, 1);
    row->addWidget(change, 0, Qt::AlignVCenter);
    // Shows the loading text until the owner knows the combination and replaces it.
    setShortcutText(texts.loading());
}

void ShortcutRow::setShortcutText(const QString& text)
{
    _shortcut->setText(text);
}

QString ShortcutRow::shortcutText() const
{
    return _shortcut->text();
}
