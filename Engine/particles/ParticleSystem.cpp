/*
 * Runs the life of a particle system: emission, movement, death and going idle. A scheduled step
 * turns elapsed time into a number of births, ages and moves the particles, drops the dead ones
 * and unschedules itself when nothing is left to do. wake puts the step back after a restart or on
 * entering the scene. Each particle gets its random start values and rates of change at birth, so
 * moving it later needs no random numbers. Birth points are kept in a space chosen by the position
 * type, and particlePosition converts them back for drawing.
 */
#include "particles/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace qe {

namespace {

// Each system draws its own sequence, fixed by creation order, so a replayed run gives the same particles.
unsigned nextSeed()
{
    static unsigned seed = 1;
    return seed++;
}

float radians(float degrees)
{
    return degrees * glm::pi<float>() / 180.0f;
}

Color4F spreadColor(const Color4F& base, const Color4F& var, const std::function<float(float, float)>& spread)
{
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    // Braces evaluate from left to right, which keeps the random draws in a fixed order.
    return {clamp01(spread(base.r, var.r)), clamp01(spread(base.g, var.g)), clamp01(spread(base.b, var.b)),
            clamp01(spread(base.a, var.a))};
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file)
{
    std::optional<ParticleDefinition> definition = ParticleDefinition::load(file);
    if (!definition) {
        return nullptr;
    }
    return createWithDefinition(*definition);
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition)
{
    return qe::create<ParticleSystem>(definition);
}

bool ParticleSystem::init(const ParticleDefinition& definition)
{
    if (!Node::init()) {
        return false;
    }
    definition_ = definition;
    // Must come before the reserve, where a negative count cast to size_t would become enormous.
    definition_.maxParticles = std::max(0, definition_.maxParticles);
    particles_.reserve(static_cast<size_t>(definition_.maxParticles));
    random_.seed(nextSeed());
    setAnchorPoint({0.5f, 0.5f});
    blend_ = definition_.blendAdditive ? BlendFunc{1, 1} : BlendFunc::alphaPremultiplied();
    wake();
    return true;
}

void ParticleSystem::resetSystem()
{
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
    wake();
}

void ParticleSystem::stopSystem()
{
    // The step stays scheduled, so live particles go on moving until the last one dies.
    active_ = false;
    elapsed_ = definition_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    wake();
}

void ParticleSystem::wake()
{
    // The isScheduled test makes repeated calls harmless: init, onEnter and resetSystem may each
    // come while the step is already running.
    if (isRunningParticles() && !isScheduled(kStepKey)) {
        schedule([this](float dt) { step(dt); }, kStepKey);
    }
}

void ParticleSystem::step(float dt)
{
    if (active_) {
        float rate = definition_.rate();
        if (rate > 0) {
            float interval = 1.0f / rate;
            emitCounter_ += dt;
            int room = definition_.maxParticles - particleCount();
            // Whole births are taken out and the rest of the time is carried over. At 100 a second
            // the interval is 0.01, so a dt of 0.025 gives 2 births and leaves 0.005. Births
            // beyond the free room are dropped, not made up later.
            int due = static_cast<int>(emitCounter_ / interval);
            emitCounter_ -= static_cast<float>(due) * interval;
            emit(std::min(due, room));
        }
        elapsed_ += dt;
        // A negative duration never ends emission.
        if (definition_.duration >= 0 && elapsed_ > definition_.duration) {
            stopSystem();
        }
    }
    // Includes particles born in this same step, which are aged by the full dt as well.
    for (Particle& particle : particles_) {
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            advance(particle, dt);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });

    if (isRunningParticles()) {
        return;
    }
    // Spent: no more work until restarted.
    unschedule(kStepKey);
    // Has to stay the last action: leaving the parent may destroy this node, so no member may be
    // touched afterwards.
    if (definition_.autoRemove && parent()) {
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::emit(int count)
{
    for (int i = 0; i < count; ++i) {
        spawn(particles_.emplace_back());
    }
}

float ParticleSystem::spread(float base, float var)
{
    // A base of 1 with a var of 0.25 gives values from 0.75 to 1.25. A var of 0 still uses up a
    // random number, so the sequence doesn't depend on it.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return base + var * unit(random_);
}

Vec2 ParticleSystem::emitterOrigin() const
{
    // particlePosition must undo the same choice of space case by case, so change the two
    // together.
    switch (definition_.positionType) {
    case ParticlePositionType::Free:
        return convertToWorldSpace({0, 0});
    case ParticlePositionType::Relative:
        return position();
    case ParticlePositionType::Grouped:
        break;
    }
    return {0, 0};
}

void ParticleSystem::spawn(Particle& p)
{
    const ParticleDefinition& d = definition_;
    auto spreadFn = [this](float base, float var) { return spread(base, var); };
    // The floor keeps the divisions by timeToLive below from dividing by zero. The order of the
    // spread calls from here on decides which random number goes to which property, so moving one
    // changes the particles a seed produces.
    p.timeToLive = std::max(0.0001f, spread(d.life, d.lifeVar));
    p.position = {spread(0, d.sourceVar.x), spread(0, d.sourceVar.y)};
    p.origin = emitterOrigin();

    p.color = spreadColor(d.startColor, d.startColorVar, spreadFn);
    Color4F end = spreadColor(d.endColor, d.endColorVar, spreadFn);
    p.deltaColor = {(end.r - p.color.r) / p.timeToLive, (end.g - p.color.g) / p.timeToLive,
                    (end.b - p.color.b) / p.timeToLive, (end.a - p.color.a) / p.timeToLive};

    p.size = std::max(0.0f, spread(d.startSize, d.startSizeVar));
    // A negative endSize means the particle keeps the size it was born with. Otherwise, going from
    // 16 to 4 over 2 seconds gives a deltaSize of -6.
    float endSize = d.endSize < 0 ? p.size : std::max(0.0f, spread(d.endSize, d.endSizeVar));
    p.deltaSize = (endSize - p.size) / p.timeToLive;

    p.rotation = spread(d.startSpin, d.startSpinVar);
    p.deltaRotation = (spread(d.endSpin, d.endSpinVar) - p.rotation) / p.timeToLive;

    float direction = radians(spread(d.angle, d.angleVar));
    if (d.mode == ParticleMode::Gravity) {
        float speed = spread(d.speed, d.speedVar);
        p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAccel = spread(d.radialAccel, d.radialAccelVar);
        p.tangentialAccel = spread(d.tangentialAccel, d.tangentialAccelVar);
    } else {
        p.radius = spread(d.startRadius, d.startRadiusVar);
        p.deltaRadius = (spread(d.endRadius, d.endRadiusVar) - p.radius) / p.timeToLive;
        p.angle = direction;
        // Holds radians per second, because advance adds it to an angle in radians.
        p.degreesPerSecond = radians(spread(d.rotatePerSecond, d.rotatePerSecondVar));
        // The circle's point replaces the random source offset set above.
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
}

void ParticleSystem::advance(Particle& p, float dt)
{
    if (definition_.mode == ParticleMode::Gravity) {
        // Stays zero for a particle exactly at its birth origin, which has no outward direction.
        // Radial and tangential pull then vanish and gravity alone acts.
        Vec2 radial{0, 0};
        float length = glm::length(p.position);
        if (length > 0) {
            radial = p.position / length;
        }
        Vec2 tangential(-radial.y, radial.x);
        Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + definition_.gravity;
        // Velocity changes first and the new one moves the particle: from rest, a gravity of -100
        // over 0.1 seconds gives a speed of -10 and a move of -1.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    // Not clamped here; premultiplied limits the channels when drawing.
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

Vec2 ParticleSystem::particlePosition(const Particle& p) const
{
    switch (definition_.positionType) {
    case ParticlePositionType::Free:
        // The birth point is converted anew at each call, so it stays fixed in the world while the
        // node moves.
        return p.position + convertToNodeSpace(p.origin);
    case ParticlePositionType::Relative:
        // Cancels the node's own movement since the birth: born at x 100 with the node now at 130,
        // the particle is shifted by -30.
        return p.position + (p.origin - position());
    case ParticlePositionType::Grouped:
        break;
    }
    return p.position;
}

} // namespace qe
