/*
 * Sends the driver one text command at a time and checks the JSON that comes back. Each answer
 * carries "ok", and a refused command adds a text under "error". Time stands still between
 * commands: frames pass when a step command runs them, which is why the tests can expect exact
 * frame numbers. The tests start from a fresh driver and cover refusals, the state after a step,
 * timings while drawing, the node tree, screenshots, statistics and the list of screens.
 */
#include "DriverFixture.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <fstream>

namespace {

TEST_F(DriverTest, BadCommandsAreRefusedAndTheRunGoesOn)
{
    // The list mixes unknown words, missing arguments, surplus ones, values of the wrong kind and
    // a command in capitals, since names are matched by case.
    for (const char* bad : {"",
                            "   ",
                            "jump",
                            "STEP 1",
                            "step",
                            "step -1",
                            "step x",
                            "step 1 2",
                            "down 1 2",
                            "move a 1 2",
                            "up 1 2 3 4",
                            "cancel",
                            "tilt 1 2",
                            "draw maybe",
                            "await",
                            "shot",
                            "open",
                            "open NoSuchScreen",
                            "back now",
                            "background 1",
                            "stats all",
                            "screens all",
                            "dish pudding",
                            "packed corn 2",
                            "choice sauce x",
                            "ads maybe",
                            "ads close now",
                            "permission maybe"}) {
        rapidjson::Document answer = send(bad);
        EXPECT_FALSE(answer["ok"].GetBool()) << '"' << bad << '"';
        EXPECT_TRUE(answer.HasMember("error") && answer["error"].IsString() && answer["error"].GetStringLength() > 0)
            << '"' << bad << '"';
    }
    rapidjson::Document state = send("step 1");
    EXPECT_TRUE(state["ok"].GetBool());
    // Frame 1 shows that none of the refused lines ran a frame. "step 1 2", for one, must be
    // turned down whole and not run its first number.
    EXPECT_EQ(state["frame"].GetUint(), 1u);
}

TEST_F(DriverTest, StepAnswersTheState)
{
    rapidjson::Document state = send("step 3");
    ASSERT_TRUE(state["ok"].GetBool());
    EXPECT_EQ(state["frame"].GetUint(), 3u);
    EXPECT_TRUE(state["screen"].IsString());
    EXPECT_EQ(state["scenes"].GetInt(), 1);
    EXPECT_FALSE(state["changing"].GetBool());
    EXPECT_TRUE(state["input"].GetBool());
    EXPECT_FALSE(state["ended"].GetBool());
    ASSERT_TRUE(state["events"].IsArray());
    EXPECT_FALSE(state.HasMember("frameMs"));
    // A step of 0 runs nothing and still answers the state, so it serves to read the state without
    // moving time.
    EXPECT_EQ(send("step 0")["frame"].GetUint(), 3u);
}

TEST_F(DriverTest, DrawingStepsReportEachFrame)
{
    ASSERT_TRUE(send("draw on")["ok"].GetBool());
    rapidjson::Document state = send("step 4");
    for (const char* series : {"frameMs", "logicMs", "drawCalls"}) {
        ASSERT_TRUE(state.HasMember(series) && state[series].IsArray()) << series;
        // The series hold one entry for each frame of this step command, so "step 4" gives four.
        EXPECT_EQ(state[series].Size(), 4u) << series;
    }
    // The logic is a part of the frame's work, so its time cannot exceed the whole frame's.
    EXPECT_LE(state["logicMs"][0].GetDouble(), state["frameMs"][0].GetDouble());
    send("draw off");
    EXPECT_FALSE(send("step 1").HasMember("frameMs"));
}

TEST_F(DriverTest, TreeDescribesTheRunningSceneOrANamedNode)
{
    send("step 1");
    rapidjson::Document tree = send("tree");
    ASSERT_TRUE(tree["ok"].GetBool());
    ASSERT_TRUE(tree["size"].IsArray());
    EXPECT_EQ(tree["size"][0].GetDouble(), 640);
    EXPECT_EQ(tree["size"][1].GetDouble(), 960);
    // This refers into `tree`, which must stay alive as long as `scene` is used.
    const rapidjson::Value& scene = tree["node"];
    ASSERT_TRUE(scene.IsObject());
    EXPECT_STREQ(scene["class"].GetString(), "Scene");
    for (const char* member : {"name", "tag", "z", "visible", "shown", "opacity", "position", "rotation", "scale", "at",
                               "quad", "components", "children"}) {
        EXPECT_TRUE(scene.HasMember(member)) << member;
    }
    EXPECT_EQ(scene["quad"].Size(), 4u);
    // A name that matches nothing gives a null node, so callers test for null to learn that
    // something is gone.
    EXPECT_TRUE(send("tree no such node")["node"].IsNull());
}

TEST_F(DriverTest, ShotWritesAPictureOfTheFrame)
{
    TempFolder folder("quillaby-driver-shot");
    std::filesystem::path file = folder / "shot.png";
    send("step 1");
    ASSERT_TRUE(send("shot " + file.string())["ok"].GetBool());
    std::ifstream png(file, std::ios::binary);
    // A PNG opens with 8 signature bytes, then the header chunk's length and type, 4 bytes each.
    // The width therefore starts at byte 16 and the height at 20, and 24 bytes are enough for
    // both.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // The stream turns false if the file is absent or holds fewer than 24 bytes.
    ASSERT_TRUE(png) << file;
    EXPECT_EQ(header[1], 'P');
    auto bigEndian = [&](int at) {
        // The highest byte comes first: 0, 0, 2, 128 gives 2 x 256 + 128 = 640.
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 640);
    EXPECT_EQ(bigEndian(20), 960);
    // A picture that cannot be written must be reported as a failure.
    EXPECT_FALSE(send("shot /no/such/folder/shot.png")["ok"].GetBool());
}

TEST_F(DriverTest, StatsCountLiveObjectsAndSound)
{
    rapidjson::Document stats = send("stats");
    ASSERT_TRUE(stats["ok"].GetBool());
    EXPECT_GT(stats["objects"].GetInt(), 0);
    EXPECT_TRUE(stats["textureBytes"].IsInt64());
    EXPECT_TRUE(stats["loops"].IsArray());
    EXPECT_TRUE(stats["music"].IsString());
}

TEST_F(DriverTest, ScreensListsWhatOpenTakes)
{
    rapidjson::Document answer = send("screens");
    ASSERT_TRUE(answer["ok"].GetBool());
    const auto& screens = answer["screens"].GetArray();
    ASSERT_FALSE(screens.Empty());
    bool hasHome = false;
    for (const auto& screen : screens) {
        // Making one side a std::string compares the letters; two plain char pointers would
        // compare addresses.
        hasHome = hasHome || screen.GetString() == std::string("HomeLayer");
    }
    EXPECT_TRUE(hasHome);
    // A listed name must be accepted by "open" just as it is written in the list.
    EXPECT_TRUE(send(std::string("open ") + screens[0].GetString())["ok"].GetBool());
}

} // namespace
