#pragma once
// One accelerometer sample: in g, x positive when the device is tipped to the right; the host's time in seconds.

namespace qe {

struct Acceleration
{
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

} // namespace qe
