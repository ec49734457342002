#pragma once

#include "theme/quelm_screen_frame.h"

// Every theme block on one screen, in three columns.
class GalleryWindow : public QuelmScreenFrame {
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

private:
    QWidget* cardsAndButtons();
    QWidget* badgesTagsAndFields();
    QWidget* shadowsPaletteAndBars();
};
