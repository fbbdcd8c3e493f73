/*
 * Plays a small probe screen through the driver's text commands and checks the JSON that comes
 * back. The probe is registered by name, so the open command can find it; touches sent to it move
 * a swatch whose place the tree command reports. An opened screen or a moved finger shows only
 * once step has run a frame, so the order of commands and steps matters. The last test starts its
 * own drivers in place of the shared fixture and compares two screenshots byte for byte.
 */
#include "DriverFixture.h"

#include "registry/MainScene.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "scene/Director.h"

#include "common/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A screen for the tests: a swatch that follows the finger.
class ProbeLayer : public qe::Layer
{
public:
    bool init()
    {
        if (!Layer::init()) {
            return false;
        }
        qe::LayerColor* swatch = qe::LayerColor::create(qe::Color4B(200, 60, 40, 255), 100, 80);
        swatch->setName("swatch");
        addChild(swatch, 3);
        auto* listener = qe::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](qe::Touch*, qe::Event*) { return true; };
        // The swatch is a child of this layer, so the bare pointer held here is good for as long
        // as the layer keeps it.
        listener->onTouchMoved = [swatch](qe::Touch* touch, qe::Event*) { swatch->setPosition(touch->location()); };
        qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
};

const RegistHelp probeListed("ProbeLayer", [] { return qe::create<ProbeLayer>(); });

// A file that cannot be opened gives an empty string; binary mode keeps the bytes as they are on
// disk.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DriverTest, OpenRunsAListedScreenInAPhysicsScene)
{
    ASSERT_TRUE(send("open ProbeLayer")["ok"].GetBool());
    rapidjson::Document state = send("step 1");
    EXPECT_STREQ(state["screen"].GetString(), "ProbeLayer");
    EXPECT_EQ(state["scenes"].GetInt(), 1);
    const rapidjson::Value& events = state["events"];
    ASSERT_TRUE(events.IsArray() && events.Size() > 0);
    const rapidjson::Value& change = events[events.Size() - 1];
    EXPECT_STREQ(change["type"].GetString(), "screen");
    EXPECT_STREQ(change["name"].GetString(), "ProbeLayer");
    EXPECT_STREQ(change["transition"].GetString(), "none");
    EXPECT_TRUE(change["physics"].GetBool());
    EXPECT_FALSE(change["pushed"].GetBool());
    EXPECT_EQ(change["frame"].GetUint(), 1u);
    // A step answers only with its own events, so the change is not told twice.
    EXPECT_EQ(send("step 1")["events"].Size(), 0u);
}

TEST_F(DriverTest, FingersArriveInTheNextFrame)
{
    send("open ProbeLayer");
    send("step 1");
    send("down 1 100 100");
    send("move 1 300 420");
    auto swatchAt = [this] {
        rapidjson::Document tree = send("tree swatch");
        const rapidjson::Value& position = tree["node"]["position"];
        return qe::Vec2(position[0].GetFloat(), position[1].GetFloat());
    };
    // No frame has run since the down and the move, so the swatch still stands at its start.
    EXPECT_EQ(swatchAt(), qe::Vec2(0, 0));
    send("step 1");
    EXPECT_EQ(swatchAt(), qe::Vec2(300, 420));
    rapidjson::Document swatch = send("tree swatch");
    EXPECT_STREQ(swatch["node"]["class"].GetString(), "LayerColor");
    // Corner 2 is the far one: 300 + 100 wide is 400, and 420 + 80 high is 500.
    EXPECT_EQ(swatch["node"]["quad"][2][0].GetDouble(), 400);
    EXPECT_EQ(swatch["node"]["quad"][2][1].GetDouble(), 500);
    send("up 1 300 420");
    send("step 1");
}

TEST_F(DriverTest, TheListKeepsItsButtonOnTheRunningScene)
{
    // As the window program's --scene-list opens it; play starts with the loading screen.
    send("step 1");
    MainScene::goToMainScene();
    send("step 30");
    // The two checks fence in the moment the button comes: not there 30 frames after the call,
    // there after 50.
    EXPECT_TRUE(send("tree MainScene")["node"].IsNull());
    send("step 20");
    rapidjson::Document button = send("tree MainScene");
    ASSERT_TRUE(button["node"].IsObject());
    EXPECT_STREQ(button["node"]["class"].GetString(), "Button");
    EXPECT_EQ(button["node"]["z"].GetInt(), 9999);
    ASSERT_TRUE(button["node"].HasMember("text"));
    EXPECT_STREQ(button["node"]["text"].GetString(), "MainScene");
    EXPECT_TRUE(send("tree ProbeLayer")["node"].IsObject());
    send("open ProbeLayer");
    send("step 2");
    rapidjson::Document again = send("tree MainScene");
    ASSERT_TRUE(again["node"].IsObject());
    // Its press brings the list back.
    std::string at =
        std::to_string(again["node"]["at"][0].GetFloat()) + " " + std::to_string(again["node"]["at"][1].GetFloat());
    send("down 1 " + at);
    send("step 2");
    send("up 1 " + at);
    EXPECT_STREQ(send("step 2")["screen"].GetString(), "MainScene");
}

TEST(DriverReplay, SameCommandsGiveTheSameFrames)
{
    // The driver lives inside the lambda, so the first run is over before the second is launched.
    auto play = [](const std::filesystem::path& shot) {
        Driver driver;
        std::string error;
        EXPECT_TRUE(driver.launch({}, error)) << error;
        for (const char* line : {"open ProbeLayer", "step 2", "down 1 50 60", "move 1 333.5 777.25", "step 3"}) {
            driver.run(line);
        }
        EXPECT_EQ(driver.run("shot " + shot.string()), R"({"ok":true})");
    };
    TempFolder folder("quillaby-replay");
    std::filesystem::path first = folder / "1.png";
    std::filesystem::path second = folder / "2.png";
    play(first);
    play(second);
    std::string bytes = fileBytes(first);
    // Two missing files would read as equal empty strings, so the size is checked first.
    EXPECT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes, fileBytes(second));
}

} // namespace
