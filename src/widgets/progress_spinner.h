#pragma once

#include "widgets/spinning_widget.h"

#include <QColor>

// A small indeterminate circular progress indicator: a turning arc in one colour.
class ProgressSpinner : public SpinningWidget {
    Q_OBJECT

public:
    explicit ProgressSpinner(int diameter = 36, QWidget* parent = nullptr);

    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _color;
};
