#pragma once

#include <QString>

// The test desktop's microphone (scripts/lib/desktop-session.sh): the default source is the
// monitor of the null sink "microphone_feed", so what is played into that sink is what the app
// records.
namespace MicrophoneFeed {

// Says `sentence` in an American English voice into a WAV file at `path`; false when espeak-ng
// failed.
bool synthesise(const QString& sentence, const QString& path);
// Plays the WAV file at `path` into the microphone; returns once it has played.
bool play(const QString& path);

} // namespace MicrophoneFeed
