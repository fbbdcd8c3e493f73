/*
 * Reads the time from the installed source, or from the system clock when there is none, split
 * into whole seconds and microseconds.
 */
#include "adloading/WallClock.h"

#include <chrono>
#include <cmath>

namespace {

std::function<WallTime()>& source()
{
    static std::function<WallTime()> current;
    return current;
}

} // namespace

WallTime WallTime::fromSeconds(double seconds)
{
    // Floor keeps the microseconds from going negative: 12.25 gives {12, 250000} and -0.25 gives
    // {-1, 750000}.
    double whole = std::floor(seconds);
    return {static_cast<long long>(whole), std::llround((seconds - whole) * 1e6)};
}

WallTime WallClock::now()
{
    if (source()) {
        return source()();
    }
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return {micros / 1000000, micros % 1000000};
}

void WallClock::setSource(std::function<WallTime()> next)
{
    source() = std::move(next);
}
