// The confirmation popups of the game, with their real scene files and pictures, played by touch and the back key
// through the driver.
#include "DriverFixture.h"

#include "dialog/MyDialog.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "render/Label.h"
#include "render/Sprite.h"
#include "scene/Scene.h"
#include "ui/Text.h"

#include <filesystem>
#include <fmt/format.h>

namespace {

using qe::Vec2;

// Every popup opened through openPopup() appends its answer to `results`, in the order the answers
// come. The tick and the OK button give 0, and the back key on a question gives 1. Positions are
// read from the driver's tree, so a test must step past the entrance before it measures anything.
class DialogPlayTest : public DriverTest
{
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        // The popups are shown over a quiet scene, not over the loading screen that moves on by itself.
        send("step 1");
        qe::Director::getInstance()->replaceScene(qe::Scene::create());
        // openPopup() adds to the running scene, so a frame runs here to let the quiet scene
        // become that one.
        send("step 1");
    }

    MyDialog* openPopup(const std::string& text, const std::string& file)
    {
        MyDialog* dialog = MyDialog::create(text, file);
        dialog->dialogCallBack = [this](MyDialog*, int result) { results.push_back(result); };
        qe::Director::getInstance()->runningScene()->addChild(dialog);
        return dialog;
    }
    // The named node's anchor and content box in world points, as the driver sees it.
    Vec2 at(const std::string& name)
    {
        rapidjson::Document tree = send("tree " + name);
        EXPECT_TRUE(tree["node"].IsObject()) << name;
        const rapidjson::Value& a = tree["node"]["at"];
        return {a[0].GetFloat(), a[1].GetFloat()};
    }
    qe::Rect quad(const std::string& name)
    {
        rapidjson::Document tree = send("tree " + name);
        const rapidjson::Value& q = tree["node"]["quad"];
        // Corners 0 and 2 are taken as the lower left and the upper right, which fits a node that
        // is not rotated. Corners (50, 300) and (590, 660) would give a box 540 wide and 360 high.
        Vec2 low(q[0][0].GetFloat(), q[0][1].GetFloat()), high(q[2][0].GetFloat(), q[2][1].GetFloat());
        return {low, qe::Size(high.x - low.x, high.y - low.y)};
    }
    void tap(Vec2 p)
    {
        send(fmt::format("down 1 {} {}", p.x, p.y));
        // Frames run between press and release so that the two are handled apart, and again after
        // the release so that its effect has begun when the caller goes on.
        send("step 2");
        send(fmt::format("up 1 {} {}", p.x, p.y));
        send("step 2");
    }
    std::vector<int> results;
};

TEST_F(DialogPlayTest, QuestionPopsUpWithTickLeftAndCrossRightAndAnswersByTouch)
{
    openPopup("Do you want to start over with a new game?", MyDialog::twoBtnPath);
    // Six frames catch the popup on its way in, for the picture. The 30 after them bring it to
    // rest, and the places are read after that.
    send("step 6");
    look("yesno_coming_in");
    send("step 30");
    look("yesno_idle");
    Vec2 yes = at("btn_yes"), no = at("btn_no");
    EXPECT_LT(yes.x, no.x) << "the tick is on the left";
    EXPECT_FLOAT_EQ(yes.y, no.y);
    qe::Rect panel = quad("popup_bg");
    EXPECT_EQ(panel.size.width, 540);
    EXPECT_TRUE(panel.contains(yes) && panel.contains(no));
    rapidjson::Document tree = send("tree btn_yes");
    // The node's name alone would not show that the right picture hangs on it, so the file name is
    // checked too.
    EXPECT_NE(std::string(tree["node"]["picture"].GetString()).find("btn_yes.png"), std::string::npos);

    tap(yes);
    send("step 6");
    look("yesno_going_out");
    // The answer is held back while the popup goes out. A caller that changes screen in the
    // callback therefore does so after the closing motion, and a single 0 must have arrived by the
    // end of it.
    EXPECT_TRUE(results.empty());
    send("step 30");
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_TRUE(send("tree popup_bg")["node"].IsNull()) << "gone from the scene";
}

TEST_F(DialogPlayTest, EveryTextOfTheGameWrapsInsideThePanelsWell)
{
    struct Case
    {
        const char* text;
        const std::string& file;
    };
    for (Case c : {Case{"Do you want to start over with a new game?", MyDialog::twoBtnPath},
                   Case{"Are you sure you want to exit this game?", MyDialog::twoBtnPath},
                   Case{"Are you sure you want to start over?", MyDialog::twoBtnPath},
                   Case{"Are you sure you want to reset?", MyDialog::twoBtnPath},
                   Case{"Image was saved to your Camera Roll!", MyDialog::oneBtnPath},
                   Case{"Failed, Please enable photo access in Privacy Setting!", MyDialog::oneBtnPath}}) {
        MyDialog* dialog = openPopup(c.text, c.file);
        // The entrance must be over here, since the boxes measured below would still be moving or
        // scaled.
        send("step 40");
        auto* text = dynamic_cast<qe::Text*>(dialog->getNodeByName(MyDialog::lableName));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        // This counts the lines after wrapping, which the label behind the text widget knows and
        // the plain string does not.
        EXPECT_LE(text->getVirtualRenderer()->lineCount(), 3) << c.text;
        qe::Rect panel = quad("popup_bg"), words = quad("pop_Text");
        // The well: 44 to 496 across, 54 to 270 down from the panel's top.
        EXPECT_GE(words.minX(), panel.minX() + 44) << c.text;
        EXPECT_LE(words.maxX(), panel.minX() + 496) << c.text;
        // World y grows upwards, so distances from the panel's top are subtracted from its maxY.
        // If the top is at 660, the words must stay between 390 and 606.
        EXPECT_LE(words.maxY(), panel.maxY() - 54) << c.text;
        EXPECT_GE(words.minY(), panel.maxY() - 270) << c.text;
        // One text begins with F, the longest of the six, so a single picture is taken, of the
        // tightest fit.
        if (c.text[0] == 'F') {
            look("ok_longest_text");
        }
        // The popup has to be gone before the next one opens, because quad() looks nodes up by
        // name and two panels would share "popup_bg". Closing each by the back key also brings one
        // answer per text, six in all.
        send("back");
        send("step 30");
    }
    EXPECT_EQ(results.size(), 6u);
}

TEST_F(DialogPlayTest, DimmedScreenTakesEveryTouchAndTheBackKeySaysNo)
{
    // Something behind the popup that would hear any touch left to it.
    int heardBehind = 0;
    auto* listener = qe::EventListenerTouchOneByOne::create();
    // The count is raised before it is compared, so this returns true each time and the listener
    // would claim any touch that reached it.
    listener->onTouchBegan = [&](qe::Touch*, qe::Event*) { return ++heardBehind > 0; };
    // A table, as every screen has, so that the picture shows the dimming.
    qe::Sprite* behind = qe::Sprite::create("PNG/bg/table_wood.png");
    ASSERT_NE(behind, nullptr);
    behind->setPosition(320, 480);
    qe::Director::getInstance()->runningScene()->addChild(behind);
    // Scene graph priority asks the node in front first. The popup is added after this sprite and
    // lies over it, so it gets each touch before the table does.
    qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);

    openPopup("Are you sure you want to reset?", MyDialog::twoBtnPath);
    tap({30, 30}); // while it comes in
    send("step 30");
    look("yesno_over_table");
    tap({600, 930});
    // A touch on the panel itself must be swallowed without counting as an answer.
    tap({320, 480}); // on the panel, off the buttons
    EXPECT_EQ(heardBehind, 0);
    EXPECT_TRUE(results.empty());
    // The range from 100 to 255 means a layer dark enough to notice that still lets the table show
    // through.
    EXPECT_LT(send("tree dim")["node"]["opacity"].GetInt(), 255);
    EXPECT_GT(send("tree dim")["node"]["opacity"].GetInt(), 100) << "the screen is dimmed";

    send("back");
    send("step 30");
    EXPECT_EQ(results, std::vector<int>{1});
    tap({30, 30});
    // This also proves that the listener was working all along, so the zero above came from the
    // popup holding the touches back.
    EXPECT_EQ(heardBehind, 1) << "touches reach the screen again";
}

TEST_F(DialogPlayTest, OneButtonNoticeAnswersOk)
{
    openPopup("Image was saved to your Camera Roll!", MyDialog::oneBtnPath);
    send("step 30");
    Vec2 ok = at("btn_ok");
    // The screen is 640 wide, so 320 is its middle.
    EXPECT_NEAR(ok.x, 320, 1) << "in the middle";
    tap(ok);
    send("step 30");
    EXPECT_EQ(results, std::vector<int>{0});
}

} // namespace
