#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct ScriptedAppContext;

// The listening and reading pages' states for the learning preview.
namespace ComprehensionPreview {

const QStringList& states();
// Scripts the server for `state` and builds its page.
QWidget* open(ScriptedAppContext& scripted, const QString& state);
// Brings the page into `state` once its exercise has arrived.
void act(QWidget* page, const QString& state);

} // namespace ComprehensionPreview
