/*
 * Builds one-colour icons: artwork from an SVG resource or from any existing icon is rendered,
 * then every covered pixel is repainted in a single colour. A private icon engine does the
 * rendering and stores its results in the global pixmap cache. quelmIcon and quelmArtworkIcon keep
 * one shared QIcon per artwork and colour in function-local tables, while quelmTintedIcon wraps a
 * given icon anew on each call.
 */
#include "theme/quelm_icons.h"

#include "theme/quelm_artwork_icon.h"

#include "theme/quelm_palette.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// Maps each icon name to its SVG in the resources, whose files are named in snake case after the
// enum values.
QString resourcePath(QuelmIconName name)
{
    const auto file = [](const char* stem) {
        return QStringLiteral(":/assets/icons/%1.svg").arg(QLatin1String(stem));
    };
    switch (name) {
    case QuelmIconName::add: return file("add");
    case QuelmIconName::arrowBack: return file("arrow_back");
    case QuelmIconName::bolt: return file("bolt");
    case QuelmIconName::book: return file("book");
    case QuelmIconName::bookmark: return file("bookmark");
    case QuelmIconName::callSplit: return file("call_split");
    case QuelmIconName::cancelFilled: return file("cancel_filled");
    case QuelmIconName::check: return file("check");
    case QuelmIconName::checkCircle: return file("check_circle");
    case QuelmIconName::checkCircleFilled:
        return file("check_circle_filled");
    case QuelmIconName::circle:
        return file("circle");
    case QuelmIconName::chevronRight: return file("chevron_right");
    case QuelmIconName::clipboard: return file("clipboard");
    case QuelmIconName::close: return file("close");
    case QuelmIconName::cloudOff: return file("cloud_off");
    case QuelmIconName::crop: return file("crop");
    case QuelmIconName::editNote:
        return file("edit_note");
    case QuelmIconName::error: return file("error");
    case QuelmIconName::history: return file("history");
    case QuelmIconName::headphones:
        return file("headphones");
    case QuelmIconName::hourglass: return file("hourglass");
    case QuelmIconName::info: return file("info");
    case QuelmIconName::keyboard: return file("keyboard");
    case QuelmIconName::layers:
        return file("layers");
    case QuelmIconName::list: return file("list");
    case QuelmIconName::lock: return file("lock");
    case QuelmIconName::mail: return file("mail");
    case QuelmIconName::menu: return file("menu");
    case QuelmIconName::menuBook:
        return file("menu_book");
    case QuelmIconName::mic: return file("mic");
    case QuelmIconName::micFilled: return file("mic_filled");
    case QuelmIconName::moreHoriz:
        return file("more_horiz");
    case QuelmIconName::person: return file("person");
    case QuelmIconName::play: return file("play");
    case QuelmIconName::recordVoice:
        return file("record_voice");
    case QuelmIconName::refresh: return file("refresh");
    case QuelmIconName::school: return file("school");
    case QuelmIconName::schoolFilled: return file("school_filled");
    case QuelmIconName::search: return file("search");
    case QuelmIconName::send: return file("send");
    case QuelmIconName::settings: return file("settings");
    case QuelmIconName::sparkle: return file("sparkle");
    case QuelmIconName::stop: return file("stop");
    case QuelmIconName::systemUpdate: return file("system_update");
    case QuelmIconName::textFields: return file("text_fields");
    case QuelmIconName::translate: return file("translate");
    case QuelmIconName::visibility: return file("visibility");
    case QuelmIconName::volume: return file("volume");
    }
    return {};
}

// Draws its artwork (an SVG file or another icon) as a silhouette in one colour.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(QString svgPath, QIcon source, QColor color)
        : _svgPath(std::move(svgPath))
        , _source(std::move(source))
        , _color(std::move(color))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Rendering uses the target device's pixel ratio so the icon is sharp on high-density
        // screens; without a device, the ratio is 1.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Plain pixmap requests use a ratio of 1, so the size is taken as device pixels.
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Drawn once per size, ratio, mode and state, then taken from the pixmap cache: icons
    // that repaint often, like a spinning one, do not parse their artwork again each frame.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The key holds everything that changes the output: the artwork (its SVG path, or the
        // source icon's cache key when there is no path), the colour in hex, the size, the ratio,
        // the mode and the state. For example, a 24 × 24 icon at ratio 2 gets its own entry,
        // separate from the same icon at ratio 1.
        const QString key =
            QStringLiteral("quelm-icon:%1:%2:%3x%4:%5:%6:%7")
                .arg(_svgPath.isEmpty() ? QString::number(_source.cacheKey()) : _svgPath)
                .arg(_color.rgba(), 8, 16)
                .arg(size.width())
                .arg(size.height())
                .arg(scale)
                .arg(int(mode))
                .arg(int(state));
        QPixmap pixmap;
        // On a miss the pixmap is rendered afresh; if the cache evicts an entry, the next call
        // simply renders it again.
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap::fromImage(render(size, scale, mode, state));
            pixmap.setDevicePixelRatio(scale);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    QIconEngine* clone() const override { return new TintedIconEngine(_svgPath, _source, _color); }

private:
    QImage render(const QSize& size, qreal dpr, QIcon::Mode mode, QIcon::State state) const
    {
        // The image is in device pixels: a 24 × 24 size at ratio 1.5 gives 36 × 36.
        QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect target(QPoint(), image.size());
        if (!_svgPath.isEmpty()) {
            QSvgRenderer renderer(_svgPath);
            renderer.render(&painter, target);
        } else {
            // The source is always drawn in its Normal mode, because the disabled look comes from
            // the colour below rather than from the source's own disabled form.
            _source.paint(&painter, target, Qt::AlignCenter, QIcon::Normal, state);
        }
        QColor color = _color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * QuelmOpacity::disabledContent);
        // SourceIn keeps the artwork's alpha and replaces its colour: every covered pixel, soft
        // edges included, takes the tint, and transparent pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(target, color);
        painter.end();
        image.setDevicePixelRatio(dpr);
        return image;
    }

    QString _svgPath;
    QIcon _source;
    QColor _color;
};

} // namespace

QIcon quelmIcon(QuelmIconName name, const QColor& color)
{
    // One icon per artwork and colour, shared by every copy. A tinted copy caches its pixmaps
    // under its source's key, so that key must not change with every new widget showing it.
    static QHash<std::pair<int, QRgb>, QIcon> icons;
    // operator[] inserts a null icon on the first lookup, which is replaced just below; later
    // calls return that same icon.
    QIcon& icon = icons[{int(name), color.rgba()}];
    if (icon.isNull())
        icon = QIcon(new TintedIconEngine(resourcePath(name), {}, color));
    return icon;
}

QIcon quelmIcon(QuelmIconName name)
{
    return quelmIcon(name, quelmColor(QuelmPalette::heading));
}

QIcon quelmArtworkIcon(const char* artwork, const QColor& color)
{
    static QHash<std::pair<QString, QRgb>, QIcon> icons;
    // The lookup goes by file path rather than by enum, so artwork without a QuelmIconName can be
    // tinted; it has its own table, separate from quelmIcon's.
    const QString path = QStringLiteral(":/assets/icons/%1.svg").arg(QLatin1String(artwork));
    QIcon& icon = icons[{path, color.rgba()}];
    if (icon.isNull())
        icon = QIcon(new TintedIconEngine(path, {}, color));
    return icon;
}

QIcon quelmTintedIcon(const QIcon& icon, const QColor& color)
{
    // Not memoised: each call creates a new engine, but its pixmaps are still shared through the
    // pixmap cache as long as the source icon's cache key stays the same.
    return QIcon(new TintedIconEngine({}, icon, color));
}
