#pragma once
// What a particle definition file (`.plist`, docs/particle-format.md) says: how a system emits and how its
// particles live. Unknown keys are ignored and missing ones take the documented defaults.

#include "core/Geometry.h"

#include <optional>
#include <string>

namespace qe {

enum class ParticleMode
{
    Gravity = 0,
    Radius = 1
};

// Where live particles are kept as the emitter moves: in the world (they stay behind), in the emitter's parent
// (they follow the parent, not the emitter), or in the emitter itself (they move with it).
enum class ParticlePositionType
{
    Free = 0,
    Relative = 1,
    Grouped = 2
};

struct ParticleDefinition
{
    std::string texture;
    int maxParticles = 100;
    float duration = -1;
    float emissionRate = -1; // negative: maxParticles / life
    float life = 1, lifeVar = 0;
    ParticleMode mode = ParticleMode::Gravity;
    float angle = 90, angleVar = 0;
    // gravity mode
    float speed = 100, speedVar = 0;
    Vec2 gravity{0, 0};
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    // radius mode
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    Vec2 sourceVar{0, 0};
    float startSize = 16, startSizeVar = 0, endSize = -1, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    bool blendAdditive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
    bool autoRemove = false;

    // Particles a second, with the default filled in.
    float rate() const { return emissionRate >= 0 ? emissionRate : (life > 0 ? maxParticles / life : 0); }

    // Parses the text of a definition; `name` only labels the log line of a malformed one.
    static std::optional<ParticleDefinition> parse(const std::string& text, const std::string& name);
    // Reads a definition file through the file search paths; logs and gives nothing when it is missing or malformed.
    static std::optional<ParticleDefinition> load(const std::string& path);
};

} // namespace qe
