#include "services/update/appcast.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The feed reader on any bytes, and the version comparison and installer name check on what
// it finds; any input must end without a crash, a hang or a release that breaks the rules.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString feed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto release = latestReleaseForOs(feed);
    if (!release)
        return 0;
    if (release->version.isEmpty())
        __builtin_trap();
    if (isVersionGreater(release->version, release->version))
        __builtin_trap();
    if (const auto name = windowsInstallerFileName(release->url)) {
        if (name->contains(u'/') || name->contains(u'\\') || name->contains(QLatin1String("..")))
            __builtin_trap();
    }
    return 0;
}
