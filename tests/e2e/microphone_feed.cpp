/*
 * Both helpers run an external tool through AppProcess::runTool and report whether it succeeded:
 * espeak-ng writes speech at 160 words a minute to a WAV file, and paplay plays a file into the
 * feed sink.
 */
#include "microphone_feed.h"

#include "app_process.h"

namespace MicrophoneFeed {

bool synthesise(const QString& sentence, const QString& path)
{
    return AppProcess::runTool(QStringLiteral("espeak-ng"),
                               {QStringLiteral("-v"), QStringLiteral("en-us+f2"),
                                QStringLiteral("-s"), QStringLiteral("160"), QStringLiteral("-w"),
                                path, sentence});
}

bool play(const QString& path)
{
    return AppProcess::runTool(QStringLiteral("paplay"),
                               {QStringLiteral("--device=microphone_feed"), path});
}

} // namespace MicrophoneFeed
