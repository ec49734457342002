#pragma once

#include <QColor>
#include <QIcon>

// The line icons of the list screens (history and vocabulary), drawn in one colour like the
// app's other icons.
enum class QuelmListIcon { deleteItem, refresh, image, brokenImage };

QIcon quelmListIcon(QuelmListIcon name, const QColor& color);
// `name` for a block that draws its icons in a colour of its own (icon buttons).
QIcon quelmListIcon(QuelmListIcon name);
