#pragma once

#include "platform/tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

// The tray icon through QSystemTrayIcon.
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
    void reportActivation(QSystemTrayIcon::ActivationReason reason);

    QMenu _menu;
    QSystemTrayIcon _icon;
};
