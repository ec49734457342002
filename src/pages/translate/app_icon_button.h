#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QSvgRenderer>

// The app's icon at the right of the translate page's app bar: 36 × 36 with rounded corners;
// clicking it asks for the About page.
class AppIconButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 36;

    explicit AppIconButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Drawn from the vector artwork, which needs no image-format plugins at start-up.
    QSvgRenderer _artwork;
    // The artwork at the button's size and pixel ratio, redrawn when those change.
    QPixmap _icon;
};
