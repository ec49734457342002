#pragma once

#include "platform/tray_icon.h"

// A tray icon that records what it was given. Tests emit its signals to play the user.
class FakeTrayIcon final : public TrayIcon {
    Q_OBJECT

public:
    bool isAvailable() const override { return available; }
    void setIcon(const QIcon& newIcon) override { icon = newIcon; }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setMenu(const QList<TrayMenuEntry>& entries) override { menu = entries; }
    void setVisible(bool shown) override { visible = shown; }

    bool available = true;
    QIcon icon;
    QString toolTip;
    QList<TrayMenuEntry> menu;
    bool visible = false;
};
