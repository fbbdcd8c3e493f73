// Particles drawn through the renderer, read back from real GL.

#include "render_gl_context.h"

#include "particles/ParticleSystem.h"

namespace qe::test {
namespace {

class ParticleDrawTest : public GLTest
{
protected:
    void TearDown() override
    {
        AutoreleasePool::drain();
        GLTest::TearDown();
    }
};

// A rate of 1000 a second makes 100 births due in a step of 0.1 s, so a limit of 50 or less is
// filled by that one step. The life of 10 s keeps the dots alive through a test, and with speed 0
// they stay where sourceVar scattered them around the emitter.
ParticleDefinition dots(int count)
{
    ParticleDefinition d;
    d.maxParticles = count;
    d.emissionRate = 1000;
    d.life = 10;
    d.speed = 0;
    d.startSize = 20;
    d.startColor = Color4F(1, 0, 0, 1);
    d.endColor = Color4F(1, 0, 0, 1);
    d.sourceVar = {40, 40};
    return d;
}

TEST_F(ParticleDrawTest, AllLiveParticlesTakeOneDrawCall)
{
    Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(dots(50));
    system->setPosition(64, 64);
    system->step(0.1f);
    ASSERT_EQ(system->particleCount(), 50);
    system->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    // Read after frame(), because visit() only queues the particles and frame() does the drawing.
    EXPECT_EQ(renderer().drawCalls(), 1);
    Rgba centre = atWorld(*shot, 64, 64);
    EXPECT_GT(centre.r, 0);
    EXPECT_EQ(centre.g, 0);
}

TEST_F(ParticleDrawTest, AdditiveParticlesAddUp)
{
    ParticleDefinition d = dots(2);
    d.sourceVar = {0, 0};
    // One dot can give a red of about 0.4 * 255 = 102 and two added together about 204, so the
    // threshold of 130 lies between one and two.
    d.startColor = d.endColor = Color4F(0.4f, 0, 0, 1);
    d.blendAdditive = true;
    Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(d);
    system->setPosition(64, 64);
    system->step(0.1f);
    system->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    // Two dots on top of each other: a soft dot is about full at its centre, so two give more than one could.
    EXPECT_GT(atWorld(*shot, 64, 64).r, 130);
}

TEST_F(ParticleDrawTest, SpentSystemDrawsNothing)
{
    ParticleDefinition d = dots(5);
    d.duration = 0.05f;
    d.life = 0.1f;
    Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(d);
    // Ten steps of 0.05 s make 0.5 s, well past the 0.05 s of emission plus the 0.1 s of life, so
    // the last particle is dead before the check.
    for (int i = 0; i < 10; ++i) {
        system->step(0.05f);
    }
    ASSERT_FALSE(system->isRunningParticles());
    system->visit(renderer(), Mat4(1.0f), true);
    frame();
    EXPECT_EQ(renderer().drawCalls(), 0);
}

} // namespace
} // namespace qe::test
