// What the Windows benchmarks share: a clock in milliseconds, medians, and the table's rows.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tarnwick {

inline double NowMs() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One figure of the table: name, Tarnwick's value, the floor's, the unit and the target.
inline void Row(const char* figure, double tarnwick, double floor, const char* unit,
                const char* target) {
    std::printf("%s\t%.4g\t%.4g\t%s\t%s\n", figure, tarnwick, floor, unit, target);
    std::fflush(stdout);
}

} // namespace tarnwick
