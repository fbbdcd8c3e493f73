/*
 * Plays the rotating promotion icon against the fixture's server: which app it shows, what a tap
 * opens and what outlives a change of screen. A test sets the list answer first, then opens a
 * probe screen and hands it to IconCrossManager. The list and the picture travel in separate
 * requests, so settle() runs once for each. Results are read from the scene tree by tag, from the
 * global storeUrlIcon and from the addresses the fixture gathers in `opened`.
 */
#include "promotion_fixture.h"

#include "icon/IconCrossManager.h"

#include "render/Sprite.h"
#include "render/Texture2D.h"

namespace {

// Depth first, a node before its children, so the first match in child order wins; nullptr when
// the tag is nowhere in the tree.
qe::Node* findTag(qe::Node* node, int tag)
{
    if (node->tag() == tag) {
        return node;
    }
    for (const auto& child : node->children()) {
        if (qe::Node* found = findTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// Walks the whole tree instead of stopping at a match, so a doubled icon counts as 2 wherever it
// hangs.
int countTag(qe::Node* node, int tag)
{
    int n = node->tag() == tag;
    for (const auto& child : node->children()) {
        n += countTag(child, tag);
    }
    return n;
}

class PromotionIconTest : public PromotionPlayTest
{
protected:
    // A run starts with taps on; the pause of an earlier run in this process ended with its director.
    void SetUp() override
    {
        PromotionPlayTest::SetUp();
        isTouchIcon = true;
    }
    void serveList()
    {
        server.json("/project/getNewListAllIcon",
                    promo_fixture::listJson({"/icons/pancake.png", "/icons/berry.png", "/icons/garden.png"}));
    }
    qe::Node* icon() { return findTag(qe::Director::getInstance()->runningScene(), IconCrossManager::kIconTag); }
    // The point is in the icon's own space and is converted at the moment of the tap, so it
    // follows an icon that moves. The icon must exist: icon() is not checked for null here.
    void tapIcon() { tapAt(icon()->convertToWorldSpace(qe::Vec2(68, 68))); }
};

TEST_F(PromotionIconTest, ShowsTheAppsInTurnAndATapOpensTheOneShowingOncePerThreeSeconds)
{
    serveList();
    promo_fixture::PromoProbeLayer* probe = openProbe();
    IconCrossManager::getInstance()->crossIcon(probe);
    send("step 1");
    settle(); // the list
    settle(); // the first picture
    ASSERT_NE(icon(), nullptr);
    EXPECT_TRUE(icon()->isVisible());
    EXPECT_EQ(storeUrlIcon, "https://store.example/berry"); // the second of the list comes first
    EXPECT_TRUE(std::filesystem::exists(writable("berry.png")));
    send("step 60");
    EXPECT_TRUE(send("shot /tmp/promotion_icon.png")["ok"].GetBool());

    tapIcon();
    // This tap falls inside the three-second pause, so `opened` still holds a single address.
    tapIcon();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/berry"});

    // Leaving the screen within the pause does not keep taps off.
    openProbe();
    // At 60 steps a second this is about 3.3 s, just past the pause.
    send("step 200");
    EXPECT_TRUE(isTouchIcon);

    IconCrossManager::getInstance()->crossIcon(qe::Director::getInstance()->runningScene()->children().front());
    send("step 1");
    settle();
    // The turn goes on across screens and wraps: of pancake, berry and garden, indices 1, 2 and 0
    // come up in that order.
    EXPECT_EQ(storeUrlIcon, "https://store.example/garden");
    send("step 600"); // the cycle's second app, 10 s in
    settle();
    EXPECT_EQ(storeUrlIcon, "https://store.example/pancake");
    EXPECT_EQ(server.hits("/project/getNewListAllIcon"), 1);
    tapIcon();
    EXPECT_EQ(opened.back(), "https://store.example/pancake");
}

TEST_F(PromotionIconTest, AnExistingIconKeepsItsAppAndIsNotDoubled)
{
    serveList();
    promo_fixture::PromoProbeLayer* probe = openProbe();
    IconCrossManager::getInstance()->crossIcon(probe);
    send("step 1");
    settle();
    settle();
    std::string showing = storeUrlIcon;
    ASSERT_FALSE(showing.empty());
    IconCrossManager::getInstance()->crossIcon(probe);
    EXPECT_EQ(countTag(qe::Director::getInstance()->runningScene(), IconCrossManager::kIconTag), 1);
    // Had the second call moved the turn on, garden would stand here instead of berry.
    EXPECT_EQ(storeUrlIcon, showing);
    tapIcon();
    EXPECT_EQ(opened, std::vector<std::string>{showing});
}

TEST_F(PromotionIconTest, AnswersAndStopsAfterTheScreenHasGoneChangeNothing)
{
    // The 300 ms wait keeps the answer back until the second openProbe() has replaced the screen
    // that asked for it.
    server.routes().Get("/project/getNewListAllIcon", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content(promo_fixture::listJson({"/icons/berry.png", "/icons/garden.png"}), "application/json");
    });
    IconCrossManager::getInstance()->crossIcon(openProbe());
    send("step 2");
    openProbe(); // the icon's screen goes while the list is on its way
    IconCrossManager::getInstance()->stopCrossIncon();
    IconCrossManager::getInstance()->setHeightMove(qe::Vec2(0, 120));
    rapidjson::Document state = settle();
    settle();
    EXPECT_EQ(icon(), nullptr);
    EXPECT_FALSE(state["ended"].GetBool());
}

} // namespace
