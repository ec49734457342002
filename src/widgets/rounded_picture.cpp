/*
 * Loads a resource picture in the background and paints it clipped to a rounded rectangle.
 * drawnOnce() keeps one future per resource and device-pixel size for the whole process, so
 * repeated pictures share one decode. Each widget repaints when its future finishes, and it paints
 * nothing until then or when decoding failed.
 */
#include "widgets/rounded_picture.h"

#include <QFutureWatcher>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QImage draw(const QString& resource, QSize deviceSize)
{
    // SVGs are rendered at the requested pixel size onto a transparent image. Other formats are
    // read and stretched to that size, with their aspect ratio ignored.
    if (resource.endsWith(QLatin1String(".svg"))) {
        QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(resource).render(&painter);
        return image;
    }
    const QImage image = QImageReader(resource).read();
    return image.isNull() ? image
                          : image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Only the user-interface thread asks, so the table needs no lock.
QFuture<QImage> drawnOnce(const QString& resource, QSize deviceSize)
{
    static QHash<QString, QFuture<QImage>> drawn;
    // The key joins the resource with the device size; a 40x40 picture at ratio 2 is stored under
    // the resource name plus @80x80.
    const QString key =
        QStringLiteral("%1@%2x%3").arg(resource).arg(deviceSize.width()).arg(deviceSize.height());
    auto found = drawn.constFind(key);
    if (found == drawn.cend())
        found = drawn.insert(key, QtConcurrent::run(draw, resource, deviceSize));
    return *found;
}

} // namespace

RoundedPicture::RoundedPicture(const QString& resource, QSize size, qreal radius, QWidget* parent)
    : QWidget(parent)
    , _image(drawnOnce(resource, size * devicePixelRatioF()))
    , _radius(radius)
{
    setFixedSize(size);
    if (isReady())
        return;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, qOverload<>(&QWidget::update));
    watcher->setFuture(_image);
}

bool RoundedPicture::isReady() const
{
    return _image.isFinished() && _image.resultCount() > 0;
}

void RoundedPicture::paintEvent(QPaintEvent*)
{
    if (!isReady())
        return;
    QImage image = _image.result();
    if (image.isNull())
        return;
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), _radius, _radius);
    painter.setClipPath(clip);
    painter.drawImage(QRectF(rect()), image);
}
