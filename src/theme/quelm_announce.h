#pragma once

class QWidget;

// How a change is brought to a screen reader's attention: read when it next pauses, or at once.
enum class QuelmAnnouncement { polite, urgent };

// Tells assistive technologies that `widget`'s text has changed, as a live region on a web page
// would: its name changes, and an urgent change (a failure) also raises an alert on it.
void quelmAnnounce(QWidget* widget, QuelmAnnouncement kind = QuelmAnnouncement::polite);
