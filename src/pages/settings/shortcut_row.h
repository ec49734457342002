#pragma once

#include <QWidget>

class QLabel;

// A shortcut in the settings: its icon square, its title, the combination below it and a
// button that asks to change it.
class ShortcutRow : public QWidget {
    Q_OBJECT

public:
    ShortcutRow(const char* artwork, QRgb color, const QString& title, QWidget* parent = nullptr);

    // The combination's label, or the loading text while it is not known.
    void setShortcutText(const QString& text);
    QString shortcutText() const;

signals:
    void changeRequested();

private:
    QLabel* _shortcut;
};
