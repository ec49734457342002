#include "platform/system_tray_icon.h"

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , _icon(this)
{
    _icon.setContextMenu(&_menu);
    connect(&_icon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::reportActivation);
}

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::setIcon(const QIcon& icon)
{
    _icon.setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text)
{
    _icon.setToolTip(text);
}

void SystemTrayIcon::setMenu(const QList<TrayMenuEntry>& entries)
{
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
    _icon.setVisible(visible);
}

void SystemTrayIcon::reportActivation(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        emit leftButtonPressed();
    else if (reason == QSystemTrayIcon::Context)
        emit rightButtonPressed();
}
