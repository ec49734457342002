#pragma once

#include <QAbstractButton>

class QLabel;
class SettingsIconSquare;

// One choice of a settings group: a radio mark, a title with a subtitle below, and an icon
// square in the choice's colour while it is selected (grey otherwise). Clicking it emits
// chosen() with its value; the group decides what is selected.
class SettingsRadioRow : public QAbstractButton {
    Q_OBJECT

public:
    SettingsRadioRow(const QString& value, const char* artwork, QRgb color, const QString& title,
                     const QString& subtitle, QWidget* parent = nullptr);

    QString value() const { return _value; }
    QString subtitle() const;
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void chosen(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _value;
    const char* _artwork;
    QRgb _color;
    bool _selected = false;
    QWidget* _mark;
    QLabel* _title;
    QLabel* _subtitle;
    SettingsIconSquare* _square;
};
