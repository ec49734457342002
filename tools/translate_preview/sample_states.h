#pragma once

#include "pages/translate/translate_page_view_state.h"

// The page states the preview can show.
enum class SampleKind { idle, busy, result, error };

// A believable state of `kind` for `market`; `screenshotPath` is the captured image a result
// shows (empty for a clipboard translation).
TranslatePageViewState sampleState(SampleKind kind, AppMarket market, bool signedIn,
                                   const QString& screenshotPath);

// Draws a subtitle-like picture for the screenshot preview and gives its PNG path.
QString writeSampleScreenshot(AppMarket market);
