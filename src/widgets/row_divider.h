#pragma once

class QWidget;

// The 1-pixel line between the rows of a white panel, starting `indent` from the left.
QWidget* rowDivider(int indent);
