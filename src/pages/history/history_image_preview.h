#pragma once

#include <QImage>
#include <QWidget>

// A past translation's screenshot, scaled to fit a white rounded frame: nothing while it
// loads, a broken-image icon when it could not be loaded. Tapping a loaded image asks to
// open it.
class HistoryImagePreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int frameHeight = 200;

    explicit HistoryImagePreview(QWidget* parent = nullptr);

    // A null image shows the broken-image icon.
    void setImage(QImage image);
    const QImage& image() const { return _image; }
    bool isLoaded() const { return _loaded; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage _image;
    QPixmap _scaled;
    bool _loaded = false;
};
