#pragma once

// The app's look: its palette, text styles, shadows and building blocks. Screens include this
// one header and name the blocks; they do not restyle them.
#include "theme/quelm_app_bar.h"
#include "theme/quelm_button.h"
#include "theme/quelm_card.h"
#include "theme/quelm_header_background.h"
#include "theme/quelm_icon_badge.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_input_decoration.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_primary_button.h"
#include "theme/quelm_screen_frame.h"
#include "theme/quelm_secondary_button.h"
#include "theme/quelm_section_title.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_snack_bar.h"
#include "theme/quelm_spacing.h"
#include "theme/quelm_tag.h"
#include "theme/quelm_text_styles.h"
#include "theme/quelm_widget_styles.h"

// Installs the app-wide style, palette and font; the app root calls it once. Standard widgets
// that need more of the look get it from quelm_widget_styles.h.
void installQuelmTheme();

// Before the event loop runs, Qt does not hand application-wide font and palette changes to
// widgets that exist already. The app root calls this once its look is installed, so a window
// made earlier takes it up now instead of at its first show, halfway through the first layout.
void refreshLookOfExistingWindows();
