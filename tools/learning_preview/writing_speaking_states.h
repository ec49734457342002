#pragma once

#include <QStringList>

class QWidget;
struct ScriptedAppContext;
struct LearningTopic;

// The writing and speaking pages' states for the learning preview: the server's answers for
// each, the page, and what is done on it before the shot.
namespace WritingSpeakingStates {

extern const QStringList names;

// Scripts the answers of `state` and opens its page for `topic`; null for another state.
QWidget* open(ScriptedAppContext& scripted, const QString& state, const LearningTopic& topic);
// Brings `page` into `state` once it shows.
void act(QWidget* page, const QString& state);

} // namespace WritingSpeakingStates
