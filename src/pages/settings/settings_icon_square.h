#pragma once

#include <QIcon>
#include <QWidget>

// A rounded square filled with one colour and showing an icon: the leading or trailing mark of
// a settings row.
class SettingsIconSquare : public QWidget {
    Q_OBJECT

public:
    explicit SettingsIconSquare(QWidget* parent = nullptr);

    void setLook(const QIcon& icon, const QColor& fill);
    QColor fill() const { return _fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon _icon;
    QColor _fill;
};
