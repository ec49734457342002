#include "hotkeys/hotkey_prefs.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Whatever is stored loads without failing, and what loads is stored and loaded again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString stored =
        QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const HotKey loaded = parseStoredScreenshotHotKey(stored);
    if (formatHotKey(loaded).isEmpty())
        std::abort();
    const HotKey again = parseStoredScreenshotHotKey(hotKeyStorageText(loaded));
    if (again != loaded || !hotKeysEqual(again, loaded))
        std::abort();
    return 0;
}
