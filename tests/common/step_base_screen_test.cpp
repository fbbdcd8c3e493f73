/*
 * Runs a minimal BaseStepLayer screen on the StageTest stage and checks what the base class adds
 * to it: sliding side buttons, the pulsing next button, background scaling, button routing, the
 * back key and stopping a looped sound. Each test sets the probe's static options and the scene
 * file first, then calls enterScreen, which creates the screen and enters it. After that, time
 * passes only through frames and seconds, so the checks rest on exact frame counts. Static state
 * outlives a test, so the fixture resets it.
 */
#include "screens/BaseStepLayer.h"

#include "dialog/KeyBackEvent.h"
#include "helpers/SoundPlayer.h"

#include "step_base_stage.h"
#include "temp_folder.h"

#include "audio/AudioEngine.h"
#include "storage/FileUtils.h"
#include "ui/Widget.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace {

using qe::Node;
using qe::Vec2;

// A screen as the game writes them: base initialisation, then its scene-file layer.
class ProbeStepLayer : public DynClass<ProbeStepLayer, BaseStepLayer>
{
public:
    // Static because create() is called without arguments: a test has to choose the options before
    // the screen exists.
    static inline std::string file = "Probe.stg";
    static inline std::vector<std::string> nextSideBtns{"btn_home"};
    // When set, the scene-file layer gets a button callback of the screen's own before it enters.
    static inline bool ownCallback = false;

    bool init()
    {
        if (!BaseStepLayer::init()) {
            return false;
        }
        // Set before the screen enters, because the slide-in reads the list on entering.
        sideBtns = nextSideBtns;
        studioLayer = StudioLayer::create(file);
        if (ownCallback) {
            // Installed before addChild, so the base finds a callback already in place when the
            // screen enters and leaves it there.
            studioLayer->setBtnClickCallBack([this](qe::Widget* widget) { ownReleased.push_back(widget->name()); });
        }
        addChild(studioLayer);
        return true;
    }
    // Receives the releases that no class-wide handler has taken.
    void touchEnd(qe::Widget* widget) override { released.push_back(widget->name()); }
    Node* node(const char* name) { return studioLayer->getNodeByName(name); }
    // Keeps the id in the inherited loopSoundId, through which the base can stop the loop when the
    // screen is destroyed.
    void startLoop(const std::string& sound) { loopSoundId = SoundPlayer::getInstance()->playEffectLoop(sound); }
    const char* className() const override { return "ProbeStepLayer"; }

    std::vector<std::string> released;
    std::vector<std::string> ownReleased;
};

// Buttons 96 points wide, a background of the given size, all without pictures.
constexpr const char* kScreen = R"({{"root": {{"size": [640, 960], "children": [
  {{"name": "bg", "size": [{}, {}], "anchor": [0.5, 0.5], "position": ["50%", "50%"]}},
  {{"kind": "Button", "name": "btn_home", "position": [70, 880], "size": [96, 96]}},
  {{"kind": "Button", "name": "btn_reset", "position": [70, 760], "size": [96, 96]}},
  {{"kind": "Button", "name": "btn_side", "position": [570, 880], "size": [96, 96]}},
  {{"kind": "Button", "name": "btn_more", "position": [570, 760], "size": [96, 96]}},
  {{"kind": "Button", "name": "btn_next", "position": [570, 100], "size": [96, 96]}},
  {{"name": "btn_next_light", "position": [570, 100]}},
  {{"kind": "Button", "name": "btn_play", "position": [320, 480], "size": [96, 96]}}
]}}}})";

int homeHandlerCalls = 0; // counted by a handler that may outlive the test

class StepBaseTest : public StageTest
{
protected:
    // The resource root must point at the temporary folder before a screen is created, since the
    // scene file and sounds are looked up there.
    void SetUp() override
    {
        dir_ = folder_.path();
        oldRoot_ = qe::FileUtils::getInstance()->resourceRoot();
        qe::FileUtils::getInstance()->setResourceRoot(dir_.string());
        qe::AudioEngine::getInstance()->start(true);
        // Another test's listener may still be installed.
        qe::AudioEngine::getInstance()->setStartListener(nullptr);
        writeScreen(640, 1200);
        ProbeStepLayer::nextSideBtns = {"btn_home"};
        ProbeStepLayer::ownCallback = false;
    }
    void TearDown() override
    {
        // The back key test's handler refers to a local variable of that test, which is gone by
        // now, so it is dropped before the stage is taken down.
        BaseStepLayer::keyBack = nullptr;
        StageTest::TearDown();
        qe::FileUtils::getInstance()->setResourceRoot(oldRoot_);
    }
    // Overwrites the scene file, so it affects only screens created afterwards. The stream is a
    // temporary: the file is closed and complete when the statement ends. Doubled braces in
    // kScreen are fmt escapes for single ones.
    void writeScreen(float bgWidth, float bgHeight)
    {
        std::ofstream(dir_ / "Probe.stg") << fmt::format(kScreen, bgWidth, bgHeight);
    }
    ProbeStepLayer* enterScreen(qe::Size frame = {640, 960})
    {
        openStage(frame);
        auto* screen = ProbeStepLayer::create();
        scene->addChild(screen); // added to a running scene: it enters and finishes entering at once
        frames(1);
        return screen;
    }
    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // have one.
    Vec2 worldOf(Node* node) { return node->parent()->convertToWorldSpace(node->position()); }

    TempFolder folder_{"quillaby-step-base"};
    std::filesystem::path dir_;

private:
    std::string oldRoot_;
};

TEST_F(StepBaseTest, SideButtonsSlideInOneAfterAnotherFromTheirOwnSide)
{
    ProbeStepLayer::nextSideBtns = {"no_such_button", "btn_home", "btn_reset", "btn_side"};
    ProbeStepLayer* screen = enterScreen();
    Node* home = screen->node("btn_home");
    Node* reset = screen->node("btn_reset");
    Node* side = screen->node("btn_side");
    // A missing name adds no delay: the first real button starts at once, the next 0.15 s later.
    EXPECT_TRUE(home->isVisible());
    EXPECT_LT(worldOf(home).x, 0) << "from the left";
    EXPECT_FALSE(reset->isVisible());
    // 0.1 s is 6 frames. With the frame run by enterScreen that makes 7, about 0.12 s, short of
    // the 0.15 s delay. The next 6 reach about 0.22 s, so the second button shows while the third
    // waits for 0.30 s; 9 more reach about 0.37 s.
    seconds(0.1f);
    EXPECT_FALSE(reset->isVisible());
    seconds(0.1f);
    EXPECT_TRUE(reset->isVisible());
    EXPECT_LT(worldOf(reset).x, 0);
    EXPECT_FALSE(side->isVisible());
    seconds(0.15f);
    EXPECT_TRUE(side->isVisible());
    EXPECT_GT(worldOf(side).x, 640) << "from the right";
    seconds(1.2f);
    EXPECT_EQ(home->position(), Vec2(70, 880));
    EXPECT_EQ(reset->position(), Vec2(70, 760));
    EXPECT_EQ(side->position(), Vec2(570, 880));
    // btn_more is not in the list, so it stays hidden at scale zero instead of sliding in.
    EXPECT_FALSE(screen->node("btn_more")->isVisible());
    EXPECT_EQ(screen->node("btn_more")->scale(), 0);
}

TEST_F(StepBaseTest, WithoutSideButtonsNothingSlides)
{
    ProbeStepLayer::nextSideBtns = {};
    ProbeStepLayer* screen = enterScreen();
    // With an empty list the buttons are left as the scene file placed them, neither hidden nor
    // moved.
    EXPECT_TRUE(screen->node("btn_home")->isVisible());
    EXPECT_EQ(screen->node("btn_home")->numberOfRunningActions(), 0);
}

TEST_F(StepBaseTest, ScreenLeavingWhileItsButtonsSlideIsSafe)
{
    ProbeStepLayer::nextSideBtns = {"btn_home", "btn_reset", "btn_side"};
    ProbeStepLayer* screen = enterScreen();
    // At this point two buttons are on their way and the third is still waiting for its delay.
    seconds(0.2f);
    screen->removeFromParent();
    qe::AutoreleasePool::drain();
    // Runs past the time at which the remaining slides would have started and ended; getting
    // through these frames is the whole check.
    seconds(1.5f);
}

TEST_F(StepBaseTest, ClassWideHandlerTakesTheButtonBeforeTheScreen)
{
    // The handlers are never cleared: the game's own go back in place afterwards.
    std::unordered_map<std::string, BaseStepLayer::BtnClick> game;
    // The map pointer can still be null if nothing has been inserted yet; after the inserts below
    // it is dereferenced without a check.
    if (BaseStepLayer::clickBtns) {
        game = *BaseStepLayer::clickBtns;
    }
    // Adds 100 so that a handler wrongly left in place would show in the count, which must grow by
    // exactly one.
    BaseStepLayer::insertBtnClick("btn_home", [](qe::Widget*) { homeHandlerCalls += 100; });
    BaseStepLayer::insertBtnClick("btn_home", [](qe::Widget*) { ++homeHandlerCalls; }); // replaces
    BaseStepLayer::insertBtnClick("btn_home", {});                                      // ignored
    ProbeStepLayer* screen = enterScreen();
    // Lets the slide finish, so that btn_home is at its resting place when the tap lands there.
    seconds(1.2f);
    int before = homeHandlerCalls;
    tap({70, 880});
    tap({320, 480});
    // A non-fatal check: on failure the test still goes on to put the game's handlers back.
    EXPECT_EQ(homeHandlerCalls, before + 1);
    EXPECT_EQ(screen->released, std::vector<std::string>{"btn_play"});
    *BaseStepLayer::clickBtns = game;
}

TEST_F(StepBaseTest, AScreensOwnButtonCallbackIsKept)
{
    ProbeStepLayer::ownCallback = true;
    ProbeStepLayer* screen = enterScreen();
    seconds(1.2f);
    tap({320, 480});
    EXPECT_EQ(screen->ownReleased, std::vector<std::string>{"btn_play"});
    EXPECT_TRUE(screen->released.empty()) << "the router was not put in its place";
}

TEST_F(StepBaseTest, NextButtonPulsesAndItsLightTurns)
{
    ProbeStepLayer* screen = enterScreen();
    Node* next = screen->node("btn_next");
    // 114 frames plus the one from enterScreen come to about 1.92 s, before the pulse; 15 more
    // reach 2.17 s, inside it, and another 69 reach 3.32 s, after it.
    seconds(1.9f);
    EXPECT_FLOAT_EQ(next->scale(), 1.0f);
    seconds(0.25f);
    EXPECT_GT(next->scale(), 1.05f);
    seconds(1.15f);
    EXPECT_NEAR(next->scale(), 1.0f, 1e-4f);
    // The light turns 90 degrees a second, so 3.3 s gives 297. One frame is 1.5 degrees, which the
    // tolerance of 2 covers.
    EXPECT_NEAR(screen->node("btn_next_light")->rotation(), 90 * 3.3f, 2.0f);
}

TEST_F(StepBaseTest, BackgroundCoversTheVisibleSizeTheWidthRuleWinning)
{
    struct Case
    {
        float w, h, expected;
    };
    // The visible size is 640 x 1138. A background of 640 x 1136 is two points too low and grows
    // by 1138 / 1136; one 600 wide grows by 640 / 600; one of 700 x 1200 already covers both ways
    // and keeps scale 1.
    for (Case c : {Case{640, 1136, 1138.0f / 1136}, Case{600, 1200, 640.0f / 600}, Case{700, 1200, 1.0f}}) {
        writeScreen(c.w, c.h);
        ProbeStepLayer* screen = enterScreen({640, 1138});
        EXPECT_FLOAT_EQ(screen->node("bg")->scale(), c.expected) << c.w << " x " << c.h;
        // Calls the base version on purpose: the fixture's own TearDown would also restore the
        // resource root, and the next case still needs the temporary folder.
        StageTest::TearDown();
    }
}

TEST_F(StepBaseTest, BackKeyAsksTheGameWideHandler)
{
    ProbeStepLayer* screen = enterScreen();
    backKey();
    EXPECT_FALSE(KeyBackEvent::onBackFalag) << "nobody consumed it";
    int asked = 0;
    // Returning true marks the key as consumed, which is what sets the flag checked below.
    BaseStepLayer::keyBack = [&] {
        ++asked;
        return true;
    };
    backKey();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(KeyBackEvent::onBackFalag);
    screen->removeFromParent();
    backKey();
    EXPECT_EQ(asked, 1) << "a screen that left the scene no longer answers";
}

TEST_F(StepBaseTest, DestroyingTheScreenStopsItsLoopingSound)
{
    const char* baked = std::getenv("QUILLABY_RESOURCES");
    ASSERT_NE(baked, nullptr) << "the baked sounds are needed";
    std::filesystem::create_directories(dir_ / "sound");
    // Copies a real sound under a new name, because the resource root now points at the temporary
    // folder.
    std::filesystem::copy_file(std::filesystem::path(baked) / "sound/general/button_general.mp3",
                               dir_ / "sound" / "fryer.mp3", std::filesystem::copy_options::overwrite_existing);
    ProbeStepLayer* screen = enterScreen();
    screen->startLoop("sound/fryer.mp3");
    EXPECT_EQ(qe::AudioEngine::getInstance()->playingLoops(), std::vector<std::string>{"sound/fryer.mp3"});
    screen->removeFromParent();
    // Runs the pending releases, so the screen is destroyed before the loops are checked.
    qe::AutoreleasePool::drain();
    EXPECT_TRUE(qe::AudioEngine::getInstance()->playingLoops().empty());
}

} // namespace
