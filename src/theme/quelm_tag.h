#pragma once

#include <QColor>
#include <QWidget>

// A small pill label in one colour, on that colour at 12 %.
class QuelmTag : public QWidget {
    Q_OBJECT

public:
    QuelmTag(const QString& text, const QColor& color, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return _text; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    QColor _color;
};
