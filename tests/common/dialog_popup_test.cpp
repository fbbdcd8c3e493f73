/*
 * Runs a yes/no popup over a screen that has a button of its own, and checks the answers, the
 * touches and the back key. Both looks are written as small scene files before the stage opens.
 * While the popup comes in, presses do nothing; once idle, a button or the back key picks the
 * answer and starts the exit; the callback reports it after the exit, 0 for yes and 1 for no or
 * back. `results` gathers the answers and `behind` the clicks that got through to the screen.
 */
#include "dialog/KeyBackEvent.h"
#include "dialog/MyDialog.h"

#include "step_base_stage.h"
#include "temp_folder.h"

#include "storage/FileUtils.h"
#include "ui/Text.h"

#include <filesystem>
#include <fstream>

namespace {

using qe::Vec2;

// The popup's contract with its scene file, with buttons that need no pictures: a screen-wide widget that takes
// the touches behind, the text, two buttons, and "in" (10 frames) and "out" (10 frames).
const char* kPopup = R"({
  "animations": {"in": [0, 10], "out": [20, 30]},
  "root": {"size": [640, 960], "children": [
    {"kind": "Layout", "name": "dim", "size": ["100%", "100%"], "touchEnabled": true},
    {"kind": "ImageView", "name": "popup_bg", "position": [320, 480], "size": [540, 400]},
    {"kind": "Text", "name": "pop_Text", "position": [320, 520], "dimensions": [380, 0]},
    {"kind": "Button", "name": "btn_yes", "position": [200, 350], "size": [112, 112]},
    {"kind": "Button", "name": "btn_no", "position": [440, 350], "size": [112, 112]},
    {"name": "pose", "keys": {"position": [[0, [0, 0]], [10, [1, 0]], [20, [1, 0]], [30, [0, 0]]]}}
  ]}
})";

// What sits behind the popup: a button at the popup's "yes" place.
const char* kScreen = R"({"root": {"size": [640, 960], "children": [
  {"kind": "Button", "name": "btn_behind", "position": [200, 350], "size": [112, 112]}
]}})";

// The button centres from kPopup. The screen's own button has the same place as "yes", so a tap
// that passes through the popup there lands in `behind`.
constexpr Vec2 kYes{200, 350};
constexpr Vec2 kNo{440, 350};
// Two frames more than the ten of "in" or "out", so that a run goes past the animation's end.
constexpr int kAnimationFrames = 12;

class DialogTest : public StageTest
{
protected:
    void SetUp() override
    {
        dir_ = folder_.path();
        std::ofstream(dir_ / "pop.stg") << kPopup;
        std::ofstream(dir_ / "screen.stg") << kScreen;
        oldRoot_ = qe::FileUtils::getInstance()->resourceRoot();
        // Must come before the screen is created, because the scene files are asked for by bare
        // name.
        qe::FileUtils::getInstance()->setResourceRoot(dir_.string());
        openStage();
        screen = StudioLayer::create("screen.stg");
        screen->setBtnClickCallBack([this](qe::Widget* w) { behind.push_back(w->name()); });
        scene->addChild(screen);
        frames(1);
    }
    void TearDown() override
    {
        // The stage closes before the shared FileUtils gets its old root back.
        StageTest::TearDown();
        qe::FileUtils::getInstance()->setResourceRoot(oldRoot_);
    }
    // A popup added to the running scene, reporting into `results`.
    MyDialog* openPopup(const std::string& text = "Are you sure you want to reset?")
    {
        MyDialog* dialog = MyDialog::create(text, "pop.stg");
        dialog->dialogCallBack = [this](MyDialog* d, int result) {
            results.push_back(result);
            // Notes whether the popup still has a parent at the moment it answers; it has already
            // left the scene by then.
            stillInScene.push_back(d->parent() != nullptr);
        };
        scene->addChild(dialog);
        return dialog;
    }
    void playAnimation() { frames(kAnimationFrames); }

    StudioLayer* screen = nullptr;
    std::vector<std::string> behind;
    std::vector<int> results;
    std::vector<bool> stillInScene;

private:
    TempFolder folder_{"quillaby-dialog"};
    std::filesystem::path dir_;
    std::string oldRoot_;
};

TEST_F(DialogTest, ShowsItsTextAboveTheScreenAndAnswersYesAfterLeaving)
{
    MyDialog* dialog = openPopup();
    EXPECT_EQ(dialog->localZOrder(), MyDialog::kZOrder);
    auto* text = dynamic_cast<qe::Text*>(dialog->getNodeByName(MyDialog::lableName));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Are you sure you want to reset?");
    tap(kYes); // still coming in: inert
    EXPECT_TRUE(results.empty());
    playAnimation();
    tap(kYes);
    EXPECT_TRUE(results.empty()) << "the answer comes once the popup is out";
    playAnimation();
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(stillInScene, std::vector<bool>{false});
    EXPECT_TRUE(behind.empty()) << "no touch reached the screen behind";
}

TEST_F(DialogTest, NoAndTheBackKeyBothAnswerOne)
{
    openPopup();
    playAnimation();
    tap(kNo);
    playAnimation();
    openPopup();
    playAnimation();
    backKey();
    // The flag is true here, where the key gives an answer, and also in the next test, where the
    // popup swallows the key.
    EXPECT_TRUE(KeyBackEvent::onBackFalag);
    playAnimation();
    EXPECT_EQ(results, (std::vector<int>{1, 1}));
}

TEST_F(DialogTest, BackKeyWhileComingInIsSwallowedAndDoesNothing)
{
    int screenAsked = 0;
    KeyBackEvent::getInstance()->addBackEvent(
        [&] {
            ++screenAsked;
            return true;
        },
        screen);
    MyDialog* dialog = openPopup();
    backKey();
    EXPECT_TRUE(KeyBackEvent::onBackFalag);
    // Two runs cover the rest of "in" and a whole "out", so an answer that was merely put off
    // would show.
    playAnimation();
    playAnimation();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(dialog->parent(), scene);
    EXPECT_EQ(screenAsked, 0) << "the screen behind never hears the back key while a popup is up";
}

TEST_F(DialogTest, TheFrontPopupOfTwoAnswersTheBackKey)
{
    MyDialog* first = openPopup("first");
    // A weak reference tells whether the popup is destroyed and not just removed; a plain pointer
    // could not be tested after that.
    qe::Weak<MyDialog> second(openPopup("second"));
    playAnimation();
    backKey();
    playAnimation();
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_FALSE(second) << "the front one left and is gone";
    EXPECT_EQ(first->parent(), scene);
}

TEST_F(DialogTest, TouchesBehindThePopupAreTaken)
{
    openPopup();
    for (int phase = 0; phase < 2; ++phase) { // coming in, then idle
        // Both points lie outside the popup's picture, so it is the screen-wide widget that has to
        // take them.
        tap({600, 900});
        tap({40, 40});
        playAnimation();
    }
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(behind.empty());
    tap(kYes);
    playAnimation();
    // The same tap that answered the popup now reaches the button behind it.
    tap(kYes);
    EXPECT_EQ(behind, std::vector<std::string>{"btn_behind"}) << "gone with the popup";
}

TEST_F(DialogTest, PressesDuringTheExitFollowTheRules)
{
    // After a button: a second press during "out" does nothing.
    openPopup();
    playAnimation();
    tap(kYes);
    tap(kNo);
    playAnimation();
    // After the back key: "yes" during "out" turns the answer into 0 and still answers once.
    openPopup();
    playAnimation();
    backKey();
    tap(kYes);
    playAnimation();
    // A second back key during "out" restarts it with 1.
    openPopup();
    playAnimation();
    backKey();
    // Stops halfway through the ten frames of "out". The second back key starts it again, and the
    // 12 frames of the next run are enough for a whole exit.
    frames(5);
    backKey();
    playAnimation();
    // One answer for each popup: "yes" with the later "no" ignored, "yes" replacing the back key's
    // 1, and a single 1 for two back keys.
    EXPECT_EQ(results, (std::vector<int>{0, 0, 1}));
}

TEST_F(DialogTest, TheAnswerMayOpenAnotherPopup)
{
    MyDialog* first = openPopup();
    // Replaces the callback set by openPopup, so the first popup's 1 is not recorded and only the
    // second one's 0 appears.
    first->dialogCallBack = [this](MyDialog*, int) { openPopup("again"); };
    playAnimation();
    tap(kNo);
    playAnimation();
    // The run before this one took the first popup out; this one brings the second in, since its
    // buttons do nothing until then.
    playAnimation();
    tap(kYes);
    playAnimation();
    EXPECT_EQ(results, std::vector<int>{0});
}

TEST_F(DialogTest, SceneGoingAwayMidExitIsSafe)
{
    int calls = 0;
    MyDialog* dialog = openPopup();
    dialog->dialogCallBack = [&](MyDialog*, int) { ++calls; };
    playAnimation();
    tap(kYes);
    frames(3);
    // Three frames into the exit the answer is still waiting. Taking the scene away drops it, so
    // the callback is not called even after the frames that would have finished the exit.
    qe::Director::getInstance()->reset();
    frames(kAnimationFrames);
    EXPECT_EQ(calls, 0);
}

} // namespace
