#pragma once

#include <QHash>
#include <QWidget>

// Plain text cut with an ellipsis after at most `maxLines` lines of the width it is given.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    ElidedLabel(const QString& text, int maxLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return _text; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines that fit `width`, the last one elided when the text goes on. Kept by width:
    // layouts ask for the same few widths many times while a page is built.
    QStringList linesFor(int width) const;
    QStringList layOutLines(int width) const;
    void forgetMeasures();

    QString _text;
    int _maxLines;
    QColor _color;
    mutable QHash<int, QStringList> _linesByWidth;
    mutable int _naturalWidth = -1;
};
