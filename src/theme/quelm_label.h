#pragma once

#include "theme/quelm_text_styles.h"

#include <QHash>
#include <QLabel>

class QTextLayout;

// A plain-text label in one of the app's text styles. QLabel keeps the font's own line
// spacing; this one spaces its lines by the style's line height (a multiple of the size) and
// centres each line in its line box. A style without a line height behaves as QLabel does.
class QuelmLabel : public QLabel {
    Q_OBJECT

public:
    QuelmLabel(const QString& text, const QuelmTextStyle& style, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out in lines `lineWidth` wide; gives the size the lines take.
    QSizeF _layOut(QTextLayout& layout, qreal lineWidth) const;
    // The height of a label `width` wide, margins included, measured once per width.
    int _heightFor(int width) const;
    // The height of the text laid out in lines of the style's line height.
    int _laidOutHeight(int width) const;

    qreal _lineHeight;
    // Heights by width for `_measuredText` and `_measuredWrap`: layouts ask the same question
    // many times while a page is built, and each answer would lay the whole text out again.
    mutable QString _measuredText;
    mutable bool _measuredWrap = false;
    mutable QHash<int, int> _heights;
};
