#pragma once

#include <QWidget>

// One line of text in a given size and weight, shrunk to fit its width instead of wrapping.
class FittedWordLabel : public QWidget {
    Q_OBJECT

public:
    FittedWordLabel(int pixelSize, QFont::Weight weight, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return _text; }
    // The size the text is drawn in at the current width.
    int fittedPixelSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontOfSize(int pixelSize) const;

    QString _text;
    int _pixelSize;
    QFont::Weight _weight;
};
