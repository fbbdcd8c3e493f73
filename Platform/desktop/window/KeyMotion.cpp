#include "window/KeyMotion.h"

#include <algorithm>
#include <cmath>

namespace {
// How far the arrow keys tip the device, in g.
constexpr double kTilt = 0.5;
// Holding Space swings the device this far either way, turning every few frames like a shaking hand: each turn
// is one shake, so mixing the bag's 150 shakes takes about 8 s.
constexpr double kShake = 0.8;
constexpr int kShakeFrames = 3;
constexpr double kTremble = 0.004;
} // namespace

qe::Acceleration KeyMotion::sample(bool shaking, bool left, bool right)
{
    qe::Acceleration sample;
    if (shaking) {
        sample.x = (shakeFrame_++ / kShakeFrames) % 2 ? kShake : -kShake;
    } else {
        shakeFrame_ = 0;
        sample.x = (right ? kTilt : 0.0) - (left ? kTilt : 0.0);
    }
    std::uniform_real_distribution<double> noise(-kTremble, kTremble);
    sample.y = noise(tremble_);
    sample.z = -std::sqrt(std::max(0.0, 1.0 - sample.x * sample.x)) + noise(tremble_);
    return sample;
}
