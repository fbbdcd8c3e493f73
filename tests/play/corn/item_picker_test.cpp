// The item picker's flying copy and ring, on a picker that flies each pick onto its dish as the sauce, drink and
// box screens do (laid out on the corn decoration screen's file).
#include "play/corn/CornPlay.h"

#include "recipe/ItemPickerLayer.h"

#include "action/Transform.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <fmt/format.h>

namespace {

// Each pick sends a copy of its picture to the node "plate", and the landing callback records it.
// The other overrides do just enough for the list to open, so what the tests see comes from the
// base class and flyCopy().
class FlyingPicker : public DynClass<FlyingPicker, ItemPickerLayer>
{
public:
    bool init()
    {
        PickerLook look;
        look.firstNumber = 0;
        return initPicker("DecCronLayer.stg", {"icon_board", "btn_next"}, look);
    }
    const char* className() const override { return "FlyingPicker"; }
    qe::ListView* list() const { return iconList(); }

    int landings = 0;
    std::string landed;

private:
    // Reports the board as arrived straight away, so there is no entrance to wait for.
    void enterBoard() override { boardArrived(); }
    void openList() override { showDecBg("candy"); }
    std::string itemPicture(int n) const override { return fmt::format("stagedeck/PNG/dec/candy/icon/candy{}.png", n); }
    void pickItem(int a) override
    {
        // Picks count from 1 and pictures from 0: a = 3 gives candy2.png.
        std::string picture = itemPicture(a - 1);
        flyCopy(qe::Sprite::create(picture), a, node("plate"), qe::ScaleTo::create(0.5f, 1.4f), [this, picture] {
            ++landings;
            // Each landing overwrites the last, so after two flights this holds the picture that
            // came down second.
            landed = picture;
        });
    }
    void pickNone() override {}
    void next() override {}
    void resetConfirmed() override {}
};

class ItemPickerTest : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        steps(1);
        picker = FlyingPicker::create();
        auto* scene = qe::Scene::create();
        scene->addChild(picker);
        qe::Director::getInstance()->replaceScene(scene);
        // The new scene gets time to take over before showUI() is called on a picker that must
        // already be running.
        seconds(0.5f);
        picker->showUI();
        seconds(0.2f);
    }
    int rings()
    {
        int count = 0;
        for (const auto& item : picker->list()->getItems()) {
            // An item's own picture is one child, and what goes beyond it is a ring. With 16 items
            // and one of them ringed, 17 children less 16 gives 1.
            count += item->childCount() - 1;
        }
        return count;
    }
    FlyingPicker* picker = nullptr;
};

TEST_F(ItemPickerTest, TwoQuickPicksKeepOneRingAndBothCopiesLandTheLaterWinning)
{
    ASSERT_EQ(picker->list()->getItems().size(), 16u);
    tap("candy0");
    seconds(0.2f);
    EXPECT_TRUE(shown("btn_next"));
    tap("candy2");
    EXPECT_EQ(rings(), 1);
    // Position 0 in the list is the "no" item, so candy2 stands at 3. Its two children are the
    // picture and the ring, which shows that the ring left candy0.
    EXPECT_EQ(picker->list()->getItem(3)->childCount(), 2);
    seconds(1.1f);
    EXPECT_EQ(picker->landings, 2);
    EXPECT_EQ(picker->landed, "stagedeck/PNG/dec/candy/icon/candy2.png");
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

TEST_F(ItemPickerTest, NoneFirstRingsTheNoneItem)
{
    tap("no");
    seconds(0.2f);
    EXPECT_EQ(rings(), 1);
    EXPECT_EQ(picker->list()->getItem(0)->childCount(), 2);
    EXPECT_EQ(picker->landings, 0);
}

} // namespace
