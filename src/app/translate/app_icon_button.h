#pragma once

#include <QAbstractButton>
#include <QPixmap>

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
    QPixmap _icon;
};
