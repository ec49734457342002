#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

// One row of the tray menu: an item with its key and label, or a separator (empty key).
struct TrayMenuEntry {
    QString key;
    QString label;

    static TrayMenuEntry separator() { return {}; }
    bool isSeparator() const { return key.isEmpty(); }
};

// The program's icon in the system tray. A right click opens the menu by itself.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // False when the desktop has no tray to show the icon in.
    virtual bool isAvailable() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setMenu(const QList<TrayMenuEntry>& entries) = 0;
    virtual void setVisible(bool visible) = 0;

signals:
    void leftButtonPressed();
    void rightButtonPressed();
    // The key of the menu item the user chose.
    void menuItemClicked(const QString& key);
};
