#pragma once
// A particle emitter node, made from a definition file. It emits from creation, can be restarted and stopped,
// keeps its particles in the world, in its parent or in itself as it moves, and, once spent, does no work at all
// until it is restarted. A one-shot definition may remove the node when its last particle dies.

#include "particles/ParticleDefinition.h"
#include "render/Renderer.h"
#include "render/Texture2D.h"
#include "scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace qe {

struct Particle
{
    Vec2 position{0, 0}; // from where it was born
    Vec2 origin{0, 0};   // the emitter at its birth: world space (free), parent space (relative), unused (grouped)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // gravity mode
    Vec2 velocity{0, 0};
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleSystem : public Node
{
public:
    // From a definition file; null (and one log line) when the file is missing or malformed.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition);
    bool init(const ParticleDefinition& definition);
    const char* className() const override { return "ParticleSystem"; }

    // Starts emitting again from the beginning, dropping the live particles.
    void resetSystem();
    // Ends emission; live particles finish their lives.
    void stopSystem();
    // Emitting now.
    bool isActive() const { return active_; }
    // Emitting, or particles still alive.
    bool isRunningParticles() const { return active_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where the particle is drawn, in this node's space.
    Vec2 particlePosition(const Particle& particle) const;

    const ParticleDefinition& definition() const { return definition_; }
    ParticlePositionType positionType() const { return definition_.positionType; }
    void setPositionType(ParticlePositionType type) { definition_.positionType = type; }
    bool isAutoRemoveOnFinish() const { return definition_.autoRemove; }
    void setAutoRemoveOnFinish(bool on) { definition_.autoRemove = on; }
    float duration() const { return definition_.duration; }
    void setDuration(float seconds) { definition_.duration = seconds; }
    // How the particles mix with what is behind them (colours are premultiplied).
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    // The picture of every particle; without one, or when the definition's is missing, soft round dots.
    Texture2D* texture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);

    // The key of the per-frame step among this node's scheduled calls; it is scheduled only while there is work.
    static constexpr const char* kStepKey = "particles.step";
    void step(float dt);

    void onEnter() override;
    // One batch of quads, one per live particle.
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    ParticleSystem() = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void wake();
    void emit(int count);
    void spawn(Particle& particle);
    void advance(Particle& particle, float dt);
    Vec2 emitterOrigin() const;
    float spread(float base, float var);

    ParticleDefinition definition_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::minstd_rand random_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    Ref<Texture2D> texture_;
    bool textureLoaded_ = false;
};

} // namespace qe
