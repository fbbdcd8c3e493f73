/*
 * Checks particles without a window: definitions parsed from plist text, births up to the limit,
 * both motion modes, the position types and the end of a spent system. Time passes only through
 * step(), called by hand, so expected counts follow from rate times seconds. The system tests that
 * need a definition start from still() and change just the fields they are about. Systems that
 * outlive a step are held in a Ref, and the fixture drains the autorelease pool after the test
 * body.
 */
#include "particles/ParticleSystem.h"
#include "storage/FileUtils.h"

#include "common/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using qe::ParticleDefinition;
using qe::ParticleSystem;
using qe::Vec2;

// Drains the pending releases that creation leaves, so that every test ends with nothing alive.
class ParticleSystemTest : public ::testing::Test
{
protected:
    void TearDown() override { qe::AutoreleasePool::drain(); }
};

// Ten births a second, at most ten alive, each living 5 s and not moving by itself, so a change of
// place in a test comes from what that test adds.
ParticleDefinition still()
{
    ParticleDefinition d;
    d.maxParticles = 10;
    d.emissionRate = 10;
    d.life = 5;
    d.speed = 0;
    return d;
}

TEST(ParticleDefinition, ReadsKeysAndKeepsDefaults)
{
    // The text mixes known keys with one unknown key, which must be passed over, and leaves out
    // emissionRate, angle and endSize so that the checks below can see their defaults.
    auto d = ParticleDefinition::parse(R"(<?xml version="1.0"?>
<plist><dict>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>0.5</real>
  <key>life</key><real>2</real>
  <key>mode</key><integer>1</integer>
  <key>startColor</key><string>1 0.5 0 1</string>
  <key>blendAdditive</key><true/>
  <key>positionType</key><integer>2</integer>
  <key>somethingElse</key><string>ignored</string>
</dict></plist>)",
                                       "test");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxParticles, 40);
    EXPECT_FLOAT_EQ(d->duration, 0.5f);
    EXPECT_EQ(d->mode, qe::ParticleMode::Radius);
    EXPECT_FLOAT_EQ(d->startColor.g, 0.5f);
    EXPECT_TRUE(d->blendAdditive);
    EXPECT_EQ(d->positionType, qe::ParticlePositionType::Grouped);
    // 40 particles / 2 s of life = 20 a second.
    EXPECT_FLOAT_EQ(d->rate(), 20.0f); // maxParticles / life when absent
    EXPECT_FLOAT_EQ(d->angle, 90.0f);
    EXPECT_FLOAT_EQ(d->endSize, -1.0f);
    // The dict and plist elements are never closed, and the parse must fail rather than give a
    // half-filled definition.
    EXPECT_FALSE(ParticleDefinition::parse("<plist><dict>", "broken"));
}

TEST_F(ParticleSystemTest, LoadsThroughSearchPathsAndFailsOnMissing)
{
    TempFolder folder("qe-particles");
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "particles");
    std::ofstream(dir / "particles" / "puff.plist")
        << "<plist><dict><key>maxParticles</key><integer>7</integer><key>autoRemove</key><true/></dict></plist>";
    auto* files = qe::FileUtils::getInstance();
    // FileUtils is shared by the whole test program, so the old root is kept here and put back at
    // the end.
    std::string oldRoot = files->resourceRoot();
    files->setResourceRoot(dir.string());
    // The plain pointer stays good until TearDown drains the pool, which holds the release left
    // over from creation.
    ParticleSystem* system = ParticleSystem::create("particles/puff.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->definition().maxParticles, 7);
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_EQ(ParticleSystem::create("particles/none.plist"), nullptr);
    files->setResourceRoot(oldRoot);
}

TEST_F(ParticleSystemTest, EmitsFromCreationUpToTheLimit)
{
    qe::Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(still());
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(system->isScheduled(ParticleSystem::kStepKey));
    // 0.55 s at 10 a second is 5.5 births, of which 5 are whole. The spare half keeps rounding of
    // the time from tipping the count to 4 or 6.
    system->step(0.55f);
    EXPECT_EQ(system->particleCount(), 5);
    // Another 2.5 s would bring 25 more, but the limit holds the count at 10. Only 3.05 s have
    // passed of a 5 s life, so none has died to make room.
    system->step(5.0f / 2);
    EXPECT_EQ(system->particleCount(), 10); // maxParticles
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 10); // live ones finish their lives
    // Unlike stopSystem(), a reset drops the living particles at once and starts the emission
    // again.
    system->resetSystem();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, GravityPullsAndRadiusKeepsItsDistance)
{
    ParticleDefinition gravity = still();
    gravity.gravity = {0, -100};
    qe::Ref<ParticleSystem> falling = ParticleSystem::createWithDefinition(gravity);
    // The short first step is there to give birth to a particle, the long second one to move it.
    falling->step(0.1f);
    falling->step(1.0f);
    ASSERT_GT(falling->particleCount(), 0);
    EXPECT_LT(falling->particles().front().position.y, -50.0f);

    ParticleDefinition radius = still();
    radius.mode = qe::ParticleMode::Radius;
    radius.startRadius = radius.endRadius = 50;
    // 90 degrees a second for one second is a quarter turn, which on a radius of 50 is about 70
    // points in a straight line, far above the 10 asked for below.
    radius.rotatePerSecond = 90;
    qe::Ref<ParticleSystem> circling = ParticleSystem::createWithDefinition(radius);
    circling->step(0.1f);
    Vec2 before = circling->particles().front().position;
    circling->step(1.0f);
    Vec2 after = circling->particles().front().position;
    EXPECT_NEAR(glm::length(after), 50.0f, 0.01f);
    EXPECT_GT(glm::length(after - before), 10.0f); // it turned
}

// Moving the emitter by (100, 0) after birth: where does the particle stand, in the emitter's space?
TEST_F(ParticleSystemTest, PositionTypesDecideWhoCarriesTheParticles)
{
    struct Case
    {
        qe::ParticlePositionType type;
        float expectedX;
    };
    // A free or relative particle stays at x 0 while the emitter goes to 100, so the emitter sees
    // it at -100. A grouped one travels along and stays at 0.
    for (Case c : {Case{qe::ParticlePositionType::Free, -100}, Case{qe::ParticlePositionType::Relative, -100},
                   Case{qe::ParticlePositionType::Grouped, 0}}) {
        qe::Ref<qe::Node> world = qe::Node::create();
        ParticleDefinition d = still();
        d.positionType = c.type;
        qe::Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(d);
        world->addChild(system);
        // 0.15 s at 10 a second is 1.5 births, so exactly one particle exists.
        system->step(0.15f);
        ASSERT_EQ(system->particleCount(), 1);
        system->setPosition(100, 0);
        EXPECT_NEAR(system->particlePosition(system->particles().front()).x, c.expectedX, 0.01f)
            << static_cast<int>(c.type);
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldWhenTheParentMoves)
{
    qe::Ref<qe::Node> parent = qe::Node::create();
    qe::Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(still());
    parent->addChild(system);
    system->step(0.15f);
    parent->setPosition(0, 40);
    // The particle was born at world height 0. With the parent lifted by 40 it must stand at -40
    // in the emitter's space, which converts back to 0 in the world.
    Vec2 local = system->particlePosition(system->particles().front());
    EXPECT_NEAR(system->convertToWorldSpace(local).y, 0.0f, 0.01f);
}

TEST_F(ParticleSystemTest, SpentSystemStopsWorkingAndOneShotRemovesItself)
{
    qe::Ref<qe::Node> parent = qe::Node::create();
    ParticleDefinition d = still();
    d.duration = 0.2f;
    d.life = 0.5f;
    d.autoRemove = true;
    // The Ref keeps the system alive after it has taken itself off its parent, so it can still be
    // asked about its state and reset.
    qe::Ref<ParticleSystem> system = ParticleSystem::createWithDefinition(d);
    parent->addChild(system);
    // Emission and the last life end after about 0.2 + 0.5 = 0.7 s, some 14 steps. The bound of 20
    // keeps the loop finite if the removal never comes.
    for (int i = 0; i < 20 && system->parent(); ++i) {
        system->step(0.05f);
    }
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_FALSE(system->isRunningParticles());
    EXPECT_FALSE(system->isScheduled(ParticleSystem::kStepKey));

    // A reset must put the step back on the schedule, or a reused system would stay dead.
    system->resetSystem();
    EXPECT_TRUE(system->isScheduled(ParticleSystem::kStepKey));
}

} // namespace
