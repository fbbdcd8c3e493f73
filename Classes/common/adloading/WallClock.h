#pragma once
// The wall clock the interlude measures its wait with: the system's, unless a host that owns time (the driver,
// whose clock moves only with its frames) puts its own in place.

#include <functional>

struct WallTime
{
    long long seconds = 0;
    long long microseconds = 0;

    static WallTime fromSeconds(double seconds);
};

class WallClock
{
public:
    static WallTime now();
    // An empty source brings the system clock back.
    static void setSource(std::function<WallTime()> source);
};
