/*
 * Feeds acceleration samples through the input queue, one a frame, and checks how the tilt
 * components turn their owner and which events they send. The angle follows the sample's x between
 * a start of 0 and an end of -55 degrees, and reaching or leaving the end is reported. The last
 * test covers a timed picture change.
 */
#include "components_fixture.h"

#include "components/AccleRoteComponent.h"
#include "components/TimerChangeComponent.h"
#include "components/TouchAccleRoteComponent.h"

#include <gtest/gtest.h>

namespace {

class TiltTest : public ComponentTest
{
protected:
    // One sample a frame; z trembles as a real one does.
    void tilt(double x)
    {
        // Alternates between two values, because a sample whose z equals that of the last one let
        // through is dropped.
        z = z == -0.9 ? -0.91 : -0.9;
        input().acceleration({x, 0, z, 0});
        frames(1);
    }
    // Puts a fresh component on a new node, which it leaves in `node`, and records its three
    // events.
    template <class T> T* attach()
    {
        node = box({100, 100}, {100, 100});
        T* component = T::create();
        node->addComponent(component);
        for (const std::string& name : {ACCLE_ROTE_END, ACCLE_ROTE_BACK, ACCLE_ROTE_NULL}) {
            record(component, name);
        }
        return component;
    }
    qe::Node* node = nullptr;
    double z = -0.9;
};

TEST_F(TiltTest, TiltingTurnsTheOwnerBetweenTheStartAndTheEndAngle)
{
    attach<AccleRoteComponent>();
    struct Step
    {
        double x;
        float rotation;
        std::vector<std::string> events;
    };
    // Each step starts from the state the one before left. The angle is 90 times x: -0.3 gives
    // -27, and -0.7 would give -63 but stops at -55. At -0.58 the product is -52.2, too little to
    // leave the end, while -0.5 gives -45 and does.
    const std::vector<Step> steps = {
        {-0.3, -27, {ACCLE_ROTE_NULL}}, {-0.7, -55, {ACCLE_ROTE_END}},
        {-0.8, -55, {ACCLE_ROTE_NULL}}, {-0.58, -55, {}}, // back by less than the threshold: held at the end
        {-0.5, -45, {ACCLE_ROTE_BACK}}, {0.2, 0, {}},     // the wrong way: held at the start
        {-0.7, -55, {ACCLE_ROTE_END}},
    };
    for (const Step& step : steps) {
        heard.clear();
        tilt(step.x);
        EXPECT_FLOAT_EQ(node->rotation(), step.rotation) << step.x;
        EXPECT_EQ(heard, step.events) << step.x;
    }
}

TEST_F(TiltTest, SamplesThatDoNotChangeEnoughAreDropped)
{
    attach<AccleRoteComponent>();
    tilt(-0.3);
    // Kept because the next call flips `z`. That sample then fails on x alone, and the one after
    // it, with a large change in x, on z alone.
    const double passedZ = z;
    heard.clear();
    tilt(-0.31);                                 // x changed by less than 0.025
    input().acceleration({-0.5, 0, passedZ, 0}); // z the same as the last sample let through
    frames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(node->rotation(), -27);
}

TEST_F(TiltTest, ATapJumpsToTheEndOnceAndSwitchesTiltAndTapOff)
{
    attach<TouchAccleRoteComponent>();
    down({150, 150});
    up({150, 150});
    EXPECT_FLOAT_EQ(node->rotation(), -55);
    // Further samples and a second tap find the component used up, so the angle and the single end
    // event stay.
    tilt(0.1);
    tilt(-0.2);
    down({150, 150});
    up({150, 150});
    EXPECT_EQ(heard, std::vector<std::string>{ACCLE_ROTE_END});
    EXPECT_FLOAT_EQ(node->rotation(), -55);
}

TEST_F(TiltTest, TheOwnerMayGoAwayBetweenSamples)
{
    attach<AccleRoteComponent>()->addListners(ACCLE_ROTE_END,
                                              [](ZRComponent* c, OperateListner*) { c->owner()->removeFromParent(); });
    // The end event removes the owner, and the next sample must not reach the component any more.
    tilt(-0.7);
    tilt(-0.3);
    EXPECT_EQ(heard, std::vector<std::string>{ACCLE_ROTE_END});
}

// Both files are missing, so no frame is left to show: starting sends neither a change nor an end
// event and leaves nothing scheduled.
TEST_F(ComponentTest, PicturesThatCannotBeLoadedAreLeftOutAndNothingChanges)
{
    qe::Node* node = box({0, 0}, {100, 100});
    auto* change = TimerChangeComponent::create();
    node->addComponent(change);
    record(change, FrameChange);
    record(change, FrameChangeeEnd);
    change->setDelayPerUnit(0.1f);
    change->setFrameFile({"no/such/picture.png", "nor/this.png"});
    change->start();
    seconds(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(node->childCount(), 1); // only the pause node
    EXPECT_FALSE(change->isSchedule(&TimerChangeComponent::changeUpdate));
}

} // namespace
