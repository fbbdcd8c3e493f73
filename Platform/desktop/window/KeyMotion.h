#pragma once
// The keyboard's stand-in for an accelerometer: Left and Right tip the device, holding Space shakes it. The
// samples tremble a little, as real ones do, since the game drops samples whose z did not change.

#include "input/Acceleration.h"

#include <random>

class KeyMotion
{
public:
    // The sample for one frame with these keys held.
    qe::Acceleration sample(bool shaking, bool left, bool right);

private:
    std::minstd_rand tremble_{7};
    int shakeFrame_ = 0;
};
