#pragma once

#include <QColor>
#include <QWidget>

// A round badge with a score above the scale it is out of, in one colour on that colour's tint.
class ScoreBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr int diameter = 76;

    ScoreBadge(const QString& score, const QString& scale, const QColor& color,
               QWidget* parent = nullptr);

    QString score() const { return _score; }
    QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _score;
    QString _scale;
    QColor _color;
};
