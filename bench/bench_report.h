#pragma once

#include <cstdio>

// One figure beside its target, in milliseconds unless `unit` says otherwise.
inline void report(const char* name, double value, double target, const char* unit = "ms")
{
    std::printf("%-44s %10.3f %s   (target <= %g %s) %s\n", name, value, unit, target, unit,
                value <= target ? "ok" : "OVER");
}
