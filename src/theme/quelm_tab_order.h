#pragma once

#include <QList>

class QWidget;

// Widgets made after their window was built join the end of the window's Tab order, after the
// app bar and everything else. These put them back where a reader expects them.

// The widgets inside `root` (itself included) that Tab stops at, in Tab order.
QList<QWidget*> quelmTabStopsWithin(QWidget* root);

// Moves `stops`, in their given order, to just before the first other Tab stop inside
// `container`. Does nothing when `container` holds no other stop.
void quelmPlaceBeforeTabStopsOf(const QList<QWidget*>& stops, QWidget* container);
