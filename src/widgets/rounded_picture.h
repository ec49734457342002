#pragma once

#include <QFuture>
#include <QImage>
#include <QWidget>

// A picture from the app's resources (PNG or SVG) clipped to a rounded rectangle. It is decoded
// and scaled on a worker thread, once per picture and size for the whole run, so the page that
// shows it opens without waiting for it; the picture appears as soon as it is ready.
class RoundedPicture : public QWidget {
    Q_OBJECT

public:
    RoundedPicture(const QString& resource, QSize size, qreal radius, QWidget* parent = nullptr);

    bool isReady() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFuture<QImage> _image;
    qreal _radius;
};
