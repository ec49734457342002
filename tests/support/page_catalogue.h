#pragma once

#include "scripted_app_context.h"

#include <QStringList>

// Every page and dialog of the app by name, each built over a scripted server that answers
// with sample data (long names and addresses among it), for tests that go through all of them.
namespace PageCatalogue {

// The names, in the order the app's areas come.
QStringList names();
// Answers the calls the pages make with the sample data and signs the user in.
void answerSamples(ScriptedAppContext& app);
// Builds the page or dialog `name`; nullptr for an unknown name.
QWidget* build(const QString& name, ScriptedAppContext& app);
// Closes every page and dialog of `app`'s window: pages ask their context for things as they
// go, so they must be gone before it is.
void closeAll(ScriptedAppContext& app);

} // namespace PageCatalogue
