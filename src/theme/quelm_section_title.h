#pragma once

#include <QLabel>
#include <QMargins>

// The heading above a group of cards.
class QuelmSectionTitle : public QLabel {
    Q_OBJECT

public:
    static constexpr QMargins defaultPadding{4, 0, 0, 12};

    explicit QuelmSectionTitle(const QString& text, const QMargins& padding = defaultPadding,
                               QWidget* parent = nullptr);
};
