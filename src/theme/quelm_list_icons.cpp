#include "theme/quelm_list_icons.h"

#include "theme/quelm_icons.h"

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
    return quelmTintedIcon(QIcon(resourcePath(name)), color);
}
