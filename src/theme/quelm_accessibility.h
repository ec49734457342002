#pragma once

// Tells the accessibility framework how to describe the theme's custom-painted blocks. The
// descriptions are made only when an assistive technology asks, so this costs nothing else.
void installQuelmAccessibility();
