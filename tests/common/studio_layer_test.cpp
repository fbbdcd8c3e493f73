/*
 * Loads a small scene file into a StudioLayer and checks node lookup, named animations with their
 * end callbacks, button presses and sounds. The fixture writes the scene and silent sound files to
 * a temporary folder, points the resource root there and runs the layer in a scene on a headless
 * view. Tests call touchBtn directly or send touches through the input queue, then advance time by
 * frames. Started sounds are collected by file name through the audio engine's listener. SetUp
 * runs no frame, so a test that needs a fully entered layer runs one first.
 */
#include "screens/StudioLayer.h"

#include "action/Action.h"
#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "engine/scene_fixture.h"
#include "input/InputQueue.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Transition.h"
#include "stage/AudioComponent.h"
#include "stage/Timeline.h"
#include "storage/FileUtils.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

#include "common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using qe::Director;
using qe::Widget;

constexpr float kFrame = 1.0f / 60;

// Shaped for the tests: the nested twin comes before its namesake in depth-first order, btn_play
// has a sound of its own while btn_home has none, and "in" and "out" last 10 and 20 frames.
const char* kScreen = R"({
  "animations": {"in": [0, 10], "out": [20, 40]},
  "root": {"children": [
    {"name": "a", "children": [{"name": "twin", "tag": 1}]},
    {"name": "twin", "tag": 2},
    {"kind": "Button", "name": "btn_play", "position": [100, 100], "size": [80, 40],
     "children": [{"kind": "Audio", "file": "sound/play.mp3"}]},
    {"kind": "Button", "name": "btn_home", "position": [300, 100], "size": [80, 40]},
    {"kind": "CheckBox", "name": "check", "position": [200, 300], "size": [40, 40]},
    {"name": "bell", "children": [{"kind": "Audio", "file": "sound/bell.mp3"}]},
    {"name": "mover", "keys": {"position": [[0, [0, 0]], [40, [400, 0]]]}},
  ]}
})";

// A tenth of a second of silence, as a WAV file.
void writeSilence(const std::filesystem::path& path)
{
    // 22050 / 10 = 2205 mono samples of two bytes each, 4410 bytes of data.
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the integer as it lies in memory; WAV fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36, plus
    // the data.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second, 2 bytes
    // per sample frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

// A screen holding one StudioLayer in a running scene, its files in a folder of their own; sounds are recorded.
class StudioLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir_ = folder_.path();
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "Screen.stg") << kScreen;
        std::filesystem::create_directories(dir_ / "sound" / "general");
        for (const char* sound : {"sound/play.mp3", "sound/bell.mp3", "sound/general/button_general.mp3"}) {
            writeSilence(dir_ / sound);
        }
        oldRoot_ = qe::FileUtils::getInstance()->resourceRoot();
        qe::FileUtils::getInstance()->setResourceRoot(dir_.string());
        qe::AudioEngine::getInstance()->start(true);
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        qe::AudioEngine::getInstance()->setStartListener([this](const qe::SoundStart& s) { sounds.push_back(s.file); });
        Director::getInstance()->reset();
        Director::getInstance()->setOpenGLView(qe::create<qe::test::HeadlessView>());
        // Needs the resource root set above, or the scene file would not be found.
        layer = StudioLayer::create("Screen.stg");
        // A fatal failure here makes gtest skip the test body, so the tests can use layer without
        // checking it; TearDown still runs.
        ASSERT_NE(layer, nullptr);
        Director::getInstance()->runWithScene(sceneOf(layer));
    }
    static qe::Scene* sceneOf(qe::Node* node)
    {
        qe::Scene* scene = qe::Scene::create();
        scene->addChild(node);
        return scene;
    }
    void TearDown() override
    {
        qe::AudioEngine::getInstance()->setStartListener(nullptr);
        Director::getInstance()->reset();
        qe::AutoreleasePool::drain();
        qe::FileUtils::getInstance()->setResourceRoot(oldRoot_);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(kFrame, false);
        }
    }
    // Null both when no node has the name and when the node is not a Widget.
    Widget* widget(const char* name) { return dynamic_cast<Widget*>(layer->getNodeByName(name)); }

    StudioLayer* layer = nullptr;
    std::vector<std::string> sounds;

private:
    TempFolder folder_{"qe-studio-layer"};
    std::filesystem::path dir_;
    std::string oldRoot_;
};

TEST_F(StudioLayerTest, FindsNodesDepthFirstFirstMatchStartingWithItself)
{
    layer->setName("me");
    EXPECT_EQ(layer->getNodeByName("me"), layer);
    ASSERT_NE(layer->getNodeByName("twin"), nullptr);
    // Tag 1 is the twin inside "a": its subtree is searched before the sibling with tag 2.
    EXPECT_EQ(layer->getNodeByName("twin")->tag(), 1);
    EXPECT_EQ(layer->getNodeByName("Twin"), nullptr);
    // An unknown name gives the origin, which a caller cannot tell from a node that really stands
    // there.
    EXPECT_EQ(layer->getPosinWord("nothing"), qe::Vec2(0, 0));
}

TEST_F(StudioLayerTest, LaterCallbackReplacesEarlierOneAndRunsOnce)
{
    frames(1);
    int first = 0, second = 0;
    layer->playAction(
        "in", [&] { ++first; }, false);
    // Three of the ten frames of "in" have passed, so the first callback is still waiting when the
    // second replaces it. The 30 frames below are more than enough for either to run.
    frames(3);
    layer->playAction(
        "in", [&] { ++second; }, false);
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(StudioLayerTest, EmptyCallbackKeepsTheEarlierOneForTheNewAnimation)
{
    frames(1);
    int calls = 0;
    layer->playAction(
        "in", [&] { ++calls; }, false);
    frames(3);
    layer->playAction("out", {}, false);
    // "in" would have ended by now, but "out" needs 20 frames and has had 15. Ten more bring it to
    // 25, past its end, and the callback kept from "in" runs.
    frames(15);
    EXPECT_EQ(calls, 0); // "in" no longer plays
    frames(10);
    EXPECT_EQ(calls, 1);
    // The callback was used up when it ran, so playing again without one must not call it a second
    // time.
    layer->playAction("in", {}, false);
    frames(20);
    EXPECT_EQ(calls, 1); // once
}

TEST_F(StudioLayerTest, CallbackMayRemoveItsOwnLayer)
{
    frames(1);
    // Observes the layer without keeping it alive; the raw pointer says nothing about whether the
    // object still exists.
    qe::Weak<StudioLayer> weak(layer);
    bool ran = false;
    layer->playAction(
        "in",
        [&] {
            ran = true;
            // Drops the layer while its own code is still calling this function, so it has to
            // survive until the call returns.
            layer->removeFromParent();
        },
        false);
    frames(15);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(weak);
}

TEST_F(StudioLayerTest, ButtonsAreInertUntilEnteringFinishesAndWhileChanging)
{
    Widget* play = widget("btn_play");
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    layer->setBtnClickCallBack([&](Widget*) { ++clicks; });

    EXPECT_TRUE(layer->getIsChange());
    // Called directly, past the input queue, so it is the layer's own check that refuses both the
    // squash and the click.
    layer->touchBtn(play, Widget::TouchEventType::BEGAN);
    layer->touchBtn(play, Widget::TouchEventType::ENDED);
    EXPECT_EQ(play->getActionByTag(StudioLayer::kClickActionTag), nullptr);
    EXPECT_EQ(clicks, 0);

    frames(1); // no transition: entering has finished
    EXPECT_FALSE(layer->getIsChange());
    // Setting the flag by hand blocks presses just as entering does.
    layer->setIsChange(true);
    layer->touchBtn(play, Widget::TouchEventType::BEGAN);
    EXPECT_EQ(play->getActionByTag(StudioLayer::kClickActionTag), nullptr);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(StudioLayerTest, PressSquashesAndReleaseClicksWithTheButtonsOwnSound)
{
    frames(1);
    std::vector<std::string> clicked;
    layer->setBtnClickCallBack([&](Widget* w) { clicked.push_back(w->name()); });
    Widget* play = widget("btn_play");
    layer->touchBtn(play, Widget::TouchEventType::BEGAN);
    EXPECT_NE(play->getActionByTag(StudioLayer::kClickActionTag), nullptr);
    frames(6); // within the second step: scale y heads for 0.8 over 0.156 s
    EXPECT_FLOAT_EQ(play->scaleX(), 1.0f);
    EXPECT_LT(play->scaleY(), 0.95f);
    // The squash springs back by itself, although no release has been sent yet.
    frames(60);
    EXPECT_FLOAT_EQ(play->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(play->scaleY(), 1.0f);

    layer->touchBtn(play, Widget::TouchEventType::ENDED);
    layer->touchBtn(widget("btn_home"), Widget::TouchEventType::ENDED);
    EXPECT_EQ(clicked, (std::vector<std::string>{"btn_play", "btn_home"}));
    // btn_play uses its Audio child; btn_home has none and falls back to the general sound. The
    // presses before added no sound, so the list holds releases only.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/play.mp3", StudioLayer::generalBtnSound}));

    // With click action 0 a press starts no squash.
    layer->setClickAction(0);
    layer->touchBtn(widget("btn_home"), Widget::TouchEventType::BEGAN);
    EXPECT_EQ(widget("btn_home")->getActionByTag(StudioLayer::kClickActionTag), nullptr);
}

TEST_F(StudioLayerTest, RealTouchesReachButtonsOnlyAfterTheFadeIn)
{
    frames(1);
    StudioLayer* next = StudioLayer::create("Screen.stg");
    std::vector<std::string> clicked;
    next->setBtnClickCallBack([&](Widget* w) { clicked.push_back(w->name()); });
    Director::getInstance()->replaceScene(qe::TransitionFade::create(0.5f, sceneOf(next)));
    // The fade lasts 0.5 s, or 30 frames: 10 frames in it is still running, and the 40 below take
    // it well past the end.
    frames(10);
    Widget* play = dynamic_cast<Widget*>(next->getNodeByName("btn_play"));
    ASSERT_TRUE(Director::getInstance()->isChangingScene());
    EXPECT_TRUE(next->getIsChange());
    next->touchBtn(play, Widget::TouchEventType::BEGAN); // the fade has switched input off; code can still try
    EXPECT_EQ(play->getActionByTag(StudioLayer::kClickActionTag), nullptr);

    frames(40);
    ASSERT_FALSE(Director::getInstance()->isChangingScene());
    EXPECT_FALSE(next->getIsChange());
    // Asked for in world coordinates because the queued touch is given in them.
    qe::Vec2 at = next->getPosinWord("btn_play");
    Director::getInstance()->inputQueue()->touchDown(0, at);
    frames(2);
    EXPECT_NE(play->getActionByTag(StudioLayer::kClickActionTag), nullptr);
    Director::getInstance()->inputQueue()->touchUp(0, at);
    frames(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"btn_play"}));
    // A single entry also shows that the press tried during the fade left no sound behind.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/play.mp3"}));
}

TEST_F(StudioLayerTest, CheckBoxSquashesButMakesNoClickSound)
{
    frames(1);
    Widget* check = widget("check");
    ASSERT_NE(check, nullptr);
    layer->touchBtn(check, Widget::TouchEventType::BEGAN);
    EXPECT_NE(check->getActionByTag(StudioLayer::kClickActionTag), nullptr);
    layer->touchBtn(check, Widget::TouchEventType::ENDED);
    // Checked after the release, which is when a button would have played its sound.
    EXPECT_TRUE(sounds.empty());
}

TEST_F(StudioLayerTest, NodeSoundsPlayFromTheirAudioChild)
{
    EXPECT_GT(layer->playNodeSound("bell"), 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/bell.mp3"}));
    // -1 stands for both failures: "twin" exists but has no Audio child, and "none" does not
    // exist.
    EXPECT_EQ(layer->playNodeSound("twin"), -1);
    EXPECT_EQ(layer->playNodeSound("none"), -1);
}

TEST_F(StudioLayerTest, TimelineStartsPausedAtFrameZero)
{
    ASSERT_NE(layer->getAction(), nullptr);
    EXPECT_FALSE(layer->getAction()->isPlaying());
    // The first key of "mover" is at the origin and the last, at frame 40, at x 400, so a timeline
    // moved off frame zero would show here.
    EXPECT_EQ(layer->getNodeByName("mover")->position(), qe::Vec2(0, 0));
}

TEST(StudioLayer, MissingFileGivesAnEmptyLayer)
{
    // Silences the log for the expected load failure. The sink is put back before the first
    // ASSERT, which could leave the test early.
    qe::setLogSink([](std::string_view) {});
    StudioLayer* layer = StudioLayer::create("NoSuchLayer.stg");
    qe::setLogSink(nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRoot(), nullptr);
    EXPECT_EQ(layer->getAction(), nullptr);
    // Without a timeline there is nothing to play, and the callback must not be run in its place.
    layer->playAction(
        "in", [] { FAIL(); }, false);
    EXPECT_EQ(layer->playNodeSound("bell"), -1);
    EXPECT_EQ(layer->getNodeByName("bell"), nullptr);
    qe::AutoreleasePool::drain();
}

TEST(StudioLayer, RegisteredByName)
{
    DynObject* made = DynObject::createDynObject("StudioLayer");
    // The name yields a real StudioLayer, made without a scene file.
    EXPECT_NE(dynamic_cast<StudioLayer*>(made), nullptr);
    qe::AutoreleasePool::drain();
}

} // namespace
