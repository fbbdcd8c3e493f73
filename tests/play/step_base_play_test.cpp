// The step-screen base on real frames with real pictures: the background's twin for large screens and the hint
// hand it brings.
#include "DriverFixture.h"

#include "common/temp_folder.h"

#include "screens/BaseStepLayer.h"

#include "action/Transform.h"
#include "render/Sprite.h"
#include "scene/Scene.h"

#include <filesystem>
#include <fstream>

namespace {

// A table for a background, as every screen has.
class TableStepLayer : public DynClass<TableStepLayer, BaseStepLayer>
{
public:
    // create() is called without arguments, so the scene's path reaches init() through this
    // static. It must be set before create().
    static inline std::string file;

    bool init()
    {
        if (!BaseStepLayer::init()) {
            return false;
        }
        studioLayer = StudioLayer::create(file);
        addChild(studioLayer);
        return true;
    }
    qe::Node* hand() const { return fingerPrompt; }
    const char* className() const override { return "TableStepLayer"; }
};

class StepBasePlayTest : public DriverTest, public ::testing::WithParamInterface<qe::Size>
{
protected:
    DriveOptions options() const override
    {
        DriveOptions o;
        o.width = int(GetParam().width);
        o.height = int(GetParam().height);
        return o;
    }
    void SetUp() override
    {
        DriverTest::SetUp();
        send("step 1");
        qe::Director::getInstance()->replaceScene(qe::Scene::create());
        // This step gives the director a frame to take up the empty scene before runningScene() is
        // asked for it as the layer's parent.
        send("step 1");
        std::filesystem::path scene = folder_ / "table-step.stg";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before init() reads it.
        std::ofstream(scene) << R"({"root": {"children": [
            {"kind": "Sprite", "name": "bg", "picture": "stagedeck/PNG/bg/table_wood.png", "dock": "center"}]}})";
        TableStepLayer::file = scene.string();
        screen = TableStepLayer::create();
        qe::Director::getInstance()->runningScene()->addChild(screen);
        send("step 2");
    }

    TableStepLayer* screen = nullptr;

private:
    TempFolder folder_{"quillaby-table-step"};
};

TEST_P(StepBasePlayTest, LargeFramesGetTheBackgroundsTwinAtHalfScale)
{
    rapidjson::Document bg = send("tree bg");
    const rapidjson::Value& children = bg["node"]["children"];
    // The longer side decides, and 2048 itself counts as large: 1536 x 2048 expects one child,
    // while 1080 x 1920 expects none. The assertion below ends the test on a wrong count, before
    // children[0] is touched.
    bool large = std::max(GetParam().width, GetParam().height) >= 2048;
    ASSERT_EQ(children.Size(), large ? 1u : 0u);
    if (large) {
        EXPECT_NE(std::string(children[0]["picture"].GetString()).find("table_wood_h.png"), std::string::npos);
        EXPECT_EQ(children[0]["scale"][0].GetDouble(), 0.5);
        EXPECT_EQ(children[0]["at"][0].GetDouble(), bg["node"]["at"][0].GetDouble()) << "centred on the table";
    }
}

TEST_P(StepBasePlayTest, StopPromptSettlesTheHintHand)
{
    qe::Node* hand = screen->hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_NE(dynamic_cast<qe::Sprite*>(hand)->picturePath().find("hand.png"), std::string::npos);
    // Every value checked at the end is first moved off its expected state, so the checks can't
    // pass merely because the hand was never touched.
    hand->setVisible(true);
    hand->setOpacity(90);
    hand->runAction(qe::RotateBy::create(5, 200));
    send("step 30");
    screen->stopPrompt();
    // The frames after stopPrompt() matter: a rotation still running would turn the hand away from
    // 0 again before the check.
    send("step 5");
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->opacity(), 255);
    EXPECT_EQ(hand->rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, StepBasePlayTest,
                         ::testing::Values(qe::Size(1536, 2048), qe::Size(1080, 1920), qe::Size(640, 960)));

} // namespace
