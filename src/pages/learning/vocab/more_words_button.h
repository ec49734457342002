#pragma once

#include <QPushButton>

// The compact "N more" button beside a drill's position; hidden when no batch is left.
class MoreWordsButton : public QPushButton {
    Q_OBJECT

public:
    explicit MoreWordsButton(QWidget* parent = nullptr);

    void render(int batchSize, bool generating);
};
