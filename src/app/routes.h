#pragma once

#include "pages/settings/hot_key_dialog.h"
#include "services/learning/learning_topic.h"

class AppContext;
class QWidget;

// The screens other screens open, built ready to push on a navigator. Screens that are not
// built yet open a titled placeholder.
namespace Routes {

QWidget* emailSignIn(AppContext& context);
QWidget* profile(AppContext& context);
QWidget* plans(AppContext& context);
QWidget* creditLedger(AppContext& context);
QWidget* dictionary(AppContext& context);
QWidget* history(AppContext& context);
QWidget* vocabulary(AppContext& context);
// `updateScreenshot` and `updateClipboard` put a new shortcut in force (the translate page's).
QWidget* settings(AppContext& context, HotKeyUpdate updateScreenshot, HotKeyUpdate updateClipboard);
QWidget* about(AppContext& context);
// The page that teaches `topic` in one skill.
QWidget* learningMode(AppContext& context, LearningSkill skill, const LearningTopic& topic);

} // namespace Routes
