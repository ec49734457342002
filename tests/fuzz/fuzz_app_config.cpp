/*
 * Parses any bytes as the application configuration and reads its server origin; only
 * AppConfigFormatError may escape the parse, and anything else counts as a fault.
 */
#include "config/app_config.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const AppConfig config =
            AppConfig::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        (void)config.serverOrigin();
    } catch (const AppConfigFormatError&) {
    }
    return 0;
}
