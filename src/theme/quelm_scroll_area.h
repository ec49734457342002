#pragma once

class QScrollArea;
class QWidget;

// `content` (taken over) in a frameless, transparent area that scrolls vertically only, with
// the app's thin scroll bars.
QScrollArea* quelmScrollArea(QWidget* content);
