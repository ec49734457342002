#pragma once

#include "platform/tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <memory>

// The tray icon through QSystemTrayIcon. That is made on first use: making it asks the desktop
// over D-Bus which kind of tray it has, and start-up need not wait for the answer.
class SystemTrayIcon final : public TrayIcon {
    Q_OBJECT

public:
    explicit SystemTrayIcon(QObject* parent = nullptr);

    bool isAvailable() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setMenu(const QList<TrayMenuEntry>& entries) override;
    void setVisible(bool visible) override;

private:
    QSystemTrayIcon& systemIcon();
    void reportActivation(QSystemTrayIcon::ActivationReason reason);

    QMenu _menu;
    std::unique_ptr<QSystemTrayIcon> _icon;
};
