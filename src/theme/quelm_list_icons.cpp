#include "theme/quelm_list_icons.h"

#include "theme/quelm_icons.h"
#include "theme/quelm_palette.h"

#include <QHash>

namespace {

QString resourcePath(QuelmListIcon name)
{
    switch (name) {
    case QuelmListIcon::deleteItem: return QStringLiteral(":/assets/icons/delete.svg");
    case QuelmListIcon::refresh: return QStringLiteral(":/assets/icons/refresh.svg");
    case QuelmListIcon::image: return QStringLiteral(":/assets/icons/image.svg");
    case QuelmListIcon::brokenImage: return QStringLiteral(":/assets/icons/broken_image.svg");
    }
    return {};
}

} // namespace

QIcon quelmListIcon(QuelmListIcon name, const QColor& color)
{
    // One icon per artwork and colour: list rows paint them on every frame, and a tinted copy
    // finds its pixmaps in the cache only while its source stays the same.
    static QHash<std::pair<int, QRgb>, QIcon> icons;
    QIcon& icon = icons[{int(name), color.rgba()}];
    if (icon.isNull())
        icon = quelmTintedIcon(QIcon(resourcePath(name)), color);
    return icon;
}

QIcon quelmListIcon(QuelmListIcon name)
{
    return quelmListIcon(name, quelmColor(QuelmPalette::heading));
}
