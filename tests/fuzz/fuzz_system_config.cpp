#include "core/json.h"
#include "core/json_fields.h"
#include "services/system/system_config.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Feeds any bytes through the path of a configuration answer: parse, read "data", build the
// record, look every plan up again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Json answer =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!answer.is_object())
        return 0;
    try {
        const SystemConfig config = SystemConfig::fromJson(answer.value("data", answer));
        for (const auto& [key, plan] : config.subscriptionPlans) {
            if (config.plan(key) == nullptr)
                __builtin_trap();
            (void)plan.name.size();
        }
    } catch (const JsonFieldError&) {
    }
    return 0;
}
