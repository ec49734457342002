#pragma once

#include <QWidget>

// Stands in for a screen that is not built yet: its title, centred.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
};
