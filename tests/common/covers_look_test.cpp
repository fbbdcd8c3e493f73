/*
 * Checks how the loading cover scales its background, when its three dots pop up and that it keeps
 * the back key to itself. Each test writes its own look file into a temporary folder serving as
 * the resource root, opens the stage and only then creates the cover, whose nodes are looked up by
 * name.
 */
#include "covers/CrossLoadingLayer.h"
#include "dialog/KeyBackEvent.h"

#include "step_base_stage.h"

#include "storage/FileUtils.h"

#include "common/temp_folder.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace {

// The look's file with a background of the given size and three bare dots, in a resource folder of its own.
class CoverLookTest : public StageTest
{
protected:
    // Leaves the stage closed: each test opens it after writing the look it needs.
    void SetUp() override
    {
        dir_ = folder_.path();
        std::filesystem::create_directories(dir_ / "loading");
        oldRoot_ = qe::FileUtils::getInstance()->resourceRoot();
        qe::FileUtils::getInstance()->setResourceRoot(dir_.string());
    }
    // The stage goes down while the temporary root is still set. The old root must come back,
    // because FileUtils is one shared instance.
    void TearDown() override
    {
        StageTest::TearDown();
        qe::FileUtils::getInstance()->setResourceRoot(oldRoot_);
    }
    void writeLook(float bgWidth, float bgHeight)
    {
        // Doubled braces are fmt's escape for single ones, so only the two numbers of the
        // background's size are filled in.
        std::ofstream(dir_ / "loading" / "LoadingLayer.stg") << fmt::format(
            R"({{"root": {{"size": [640, 960], "children": [
              {{"name": "bg", "size": [{}, {}], "anchor": [0.5, 0.5], "position": ["50%", "50%"]}},
              {{"name": "dian0", "size": [40, 40], "position": [400, 80]}},
              {{"name": "dian1", "size": [40, 40], "position": [450, 80]}},
              {{"name": "dian2", "size": [40, 40], "position": [500, 80]}}]}}}})",
            bgWidth, bgHeight);
    }
    // Depth-first, starting with `under` itself; gives the first match, or null if the name is
    // nowhere below.
    qe::Node* find(qe::Node* under, const std::string& name)
    {
        if (under->name() == name) {
            return under;
        }
        for (const auto& child : under->children()) {
            if (qe::Node* found = find(child.get(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    TempFolder folder_{"quillaby-cover-look"};
    std::filesystem::path dir_;
    std::string oldRoot_;
};

TEST_F(CoverLookTest, TheBackgroundGrowsToCoverTheScreenTheWidthRuleWinning)
{
    struct Case
    {
        qe::Size background;
        float scale;
    };
    // The visible area is 640 x 960.
    for (Case c : {Case{{300, 400}, 640.0f / 300}, Case{{800, 400}, 960.0f / 400}, Case{{500, 1200}, 640.0f / 500},
                   Case{{720, 1680}, 1.0f}}) {
        // 300 x 400 grows by 640 / 300 to about 640 x 853 and stays there, although 960 is not
        // reached: width decides. 800 x 400 is wide enough, so height gives 960 / 400 = 2.4. 720 x
        // 1680 already covers both and keeps 1.
        writeLook(c.background.width, c.background.height);
        openStage();
        // Held by a Ref because this cover is never given to a parent.
        qe::Ref<CrossLoadingLayer> cover = CrossLoadingLayer::create();
        qe::Node* bg = find(cover, "bg");
        ASSERT_NE(bg, nullptr);
        EXPECT_FLOAT_EQ(bg->scale(), c.scale) << c.background.width << " x " << c.background.height;
        // Closes the stage inside the loop, so that the next case opens a new one on the rewritten
        // file.
        StageTest::TearDown();
    }
}

TEST_F(CoverLookTest, TheDotsPopUpOneAfterTheOtherEveryTwoPointThreeSeconds)
{
    writeLook(720, 1680);
    openStage();
    // The interlude's cover wears the same look but goes by itself once its wait is over.
    auto* cover = CrossLoadingLayer::create();
    scene->addChild(cover, 9999);
    std::vector<qe::Node*> dots{find(cover, "dian0"), find(cover, "dian1"), find(cover, "dian2")};
    // Dots fully up (shown, scale 1) after each moment, in 1/60 s frames from the cycle's start.
    auto up = [&] {
        std::string seen;
        for (qe::Node* dot : dots) {
            seen += dot->isVisible() && dot->scale() > 0.99f ? '1' : '0';
        }
        return seen;
    };
    EXPECT_EQ(up(), "000");
    struct Moment
    {
        int frame;
        const char* dots;
    };
    int at = 0;
    // The dots are up by frames 9, 21 and 33, and all are gone by 68. The cycle lasts 2.3 s, or
    // 138 frames, so the first dot is back at 9 + 138 = 147 and the third at 33 + 138 = 171.
    for (Moment m : {Moment{9, "100"}, Moment{21, "110"}, Moment{33, "111"}, Moment{64, "111"}, Moment{68, "000"},
                     Moment{136, "000"}, Moment{147, "100"}, Moment{171, "111"}}) {
        // Moments count from the start, so only the difference is run: from 9 to 21 that is 12
        // frames.
        frames(m.frame - at);
        at = m.frame;
        EXPECT_EQ(up(), m.dots) << "frame " << m.frame;
    }
}

TEST_F(CoverLookTest, ACoverHoldsTheBackKeyWhileItIsInTheScene)
{
    writeLook(720, 1680);
    openStage();
    int behind = 0;
    qe::Node* screen = qe::Node::create();
    scene->addChild(screen);
    KeyBackEvent::getInstance()->addBackEvent(
        [&] {
            ++behind;
            return true;
        },
        screen);
    auto* cover = CrossLoadingLayer::create();
    scene->addChild(cover, 9999);
    frames(1);
    backKey();
    // A second press shows that the cover does not give way after the first.
    backKey();
    EXPECT_EQ(behind, 0);
    cover->removeFromParent();
    frames(1);
    backKey();
    EXPECT_EQ(behind, 1);
}

} // namespace
