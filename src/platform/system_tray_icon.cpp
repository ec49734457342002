/*
 * Wraps a QSystemTrayIcon that is built on first use by systemIcon(), through which every setter
 * goes, with _menu as its context menu. Activations are forwarded as the left- and right-button
 * signals. isAvailable() never builds the icon.
 */
#include "platform/system_tray_icon.h"

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
{
}

QSystemTrayIcon& SystemTrayIcon::systemIcon()
{
    if (!_icon) {
        // A child as well, so it can be found; the pointer deletes it before the menu goes.
        _icon = std::make_unique<QSystemTrayIcon>(this);
        _icon->setContextMenu(&_menu);
        connect(_icon.get(), &QSystemTrayIcon::activated, this, &SystemTrayIcon::reportActivation);
    }
    return *_icon;
}

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::setIcon(const QIcon& icon)
{
    systemIcon().setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text)
{
    systemIcon().setToolTip(text);
}

void SystemTrayIcon::setMenu(const QList<TrayMenuEntry>& entries)
{
    // Rebuilds the menu from scratch; clear() deletes the old actions the menu owns, along with
    // their connections.
    _menu.clear();
    for (const TrayMenuEntry& entry : entries) {
        if (entry.isSeparator()) {
            _menu.addSeparator();
            continue;
        }
        QAction* action = _menu.addAction(entry.label);
        action->setObjectName(entry.key);
        connect(action, &QAction::triggered, this,
                [this, key = entry.key] { emit menuItemClicked(key); });
    }
}

void SystemTrayIcon::setVisible(bool visible)
{
    systemIcon().setVisible(visible);
}

void SystemTrayIcon::reportActivation(QSystemTrayIcon::ActivationReason reason)
{
    // Any other activation reason, such as a double or middle click, emits nothing.
    if (reason == QSystemTrayIcon::Trigger)
        emit leftButtonPressed();
    else if (reason == QSystemTrayIcon::Context)
        emit rightButtonPressed();
}
