/*
 * Plays the overlay that lists promoted apps in rows: row taps, the close button, cached icons and
 * answers that are broken or empty. A test sets the list answer before open(), which shows the
 * overlay over a probe screen and lets the list and then the icons arrive. The tests find the list
 * view by class name and the close button through the list's parent, so both lookups depend on the
 * overlay being in the running scene. Once closed, listView() gives nullptr, which is how the
 * tests see that the overlay has gone.
 */
#include "promotion_fixture.h"

#include "list/IconListCrossManager.h"
#include "server/HttpConst.h"

#include "render/Sprite.h"
#include "ui/ListView.h"

namespace {

class PromotionListTest : public PromotionPlayTest
{
protected:
    qe::ListView* listView()
    {
        return dynamic_cast<qe::ListView*>(find(qe::Director::getInstance()->runningScene(), "ListView"));
    }
    // Depth first, returning the first node whose class name matches exactly, or nullptr. The
    // caller still has to cast the result.
    static qe::Node* find(qe::Node* node, const std::string& className)
    {
        if (className == node->className()) {
            return node;
        }
        for (const auto& child : node->children()) {
            if (qe::Node* found = find(child, className)) {
                return found;
            }
        }
        return nullptr;
    }
    // The close button: the panel's child anchored at (0.8, 0.8).
    qe::Node* closer()
    {
        // The panel is reached through the list, so without a list there is no close button
        // either. If several children had this anchor, the last would be taken.
        qe::ListView* list = listView();
        if (!list) {
            return nullptr;
        }
        qe::Node* panel = list->parent();
        qe::Node* best = nullptr;
        for (const auto& child : panel->children()) {
            if (child->anchorPoint() == qe::Vec2(0.8f, 0.8f)) {
                best = child;
            }
        }
        return best;
    }
    // Opens the overlay on the probe screen and returns the screen.
    promo_fixture::PromoProbeLayer* open()
    {
        promo_fixture::PromoProbeLayer* probe = openProbe();
        IconListCrossManager::getInstance()->crossListIcon();
        // 12 frames are 0.2 s, enough to pass the delay; only then are the icons asked for, hence
        // the second settle().
        settle(12); // the list, its 0.15 s delay
        settle(30); // the icons
        return probe;
    }
};

TEST_F(PromotionListTest, RowsShowTheirIconsARowTapOpensItsAppAndTheCloseButtonCloses)
{
    server.json("/project/getNewListIcon",
                promo_fixture::listJson({"/icons/pancake.png", "/icons/berry.png", "/icons/garden.png"}));
    promo_fixture::PromoProbeLayer* probe = open();
    ASSERT_NE(listView(), nullptr);
    EXPECT_EQ(listView()->getItems().size(), 3u);
    ASSERT_NE(closer(), nullptr);
    EXPECT_TRUE(closer()->isVisible());
    EXPECT_EQ(iconNum, 3);
    send("step 90");
    EXPECT_TRUE(send("shot /tmp/promotion_list.png")["ok"].GetBool());

    qe::Widget* second = listView()->getItem(1);
    // A point in the second row's own space, so the test need not know where the panel has placed
    // the row.
    tapAt(second->convertToWorldSpace(qe::Vec2(300, 60)));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/berry"});
    // Showing ads is held off while the overlay is up and allowed again once it closes, as checked
    // below.
    EXPECT_FALSE(HttpConst::getIsCanShowAd());

    qe::Node* close = closer();
    // Half the content size is the button's middle in its own space, whatever its anchor.
    tapAt(close->convertToWorldSpace(qe::Vec2(close->contentSize().width / 2, close->contentSize().height / 2)));
    send("step 2");
    EXPECT_EQ(listView(), nullptr);
    EXPECT_TRUE(HttpConst::getIsCanShowAd());
    EXPECT_EQ(probe->touches, 0); // the closing tap stays with the overlay

    // The second time the kept list is used, icons from the cache.
    IconListCrossManager::getInstance()->crossListIcon();
    send("step 2");
    ASSERT_NE(listView(), nullptr);
    EXPECT_TRUE(closer()->isVisible());
    EXPECT_EQ(server.hits("/project/getNewListIcon"), 1);
    EXPECT_EQ(server.hits("/icons/berry.png"), 1);
}

TEST_F(PromotionListTest, RowsWhoseIconsCannotBeHadStillLetTheCloseButtonCome)
{
    // Only the first icon can be shown. The others are a path the server does not have, an empty
    // path, one that would name another host if joined straight to the base address, one that
    // climbs out of its folder, and bytes that are no picture. Names repeat after three apps, yet
    // six rows must stand.
    server.json("/project/getNewListIcon",
                promo_fixture::listJson({"/icons/pancake.png", "/icons/missing.png", "", "@evil.example/x.png",
                                         "/icons/../..", "/icons/garbage.png"}));
    server.bytes("/icons/garbage.png", "not a picture at all");
    open();
    ASSERT_NE(listView(), nullptr);
    EXPECT_EQ(listView()->getItems().size(), 6u);
    ASSERT_NE(closer(), nullptr);
    EXPECT_TRUE(closer()->isVisible());
    // Bytes that do not decode must not stay in the folder the icon cache reads.
    EXPECT_FALSE(std::filesystem::exists(writable("garbage.png")));
}

TEST_F(PromotionListTest, ACachedPictureThatDoesNotDecodeIsFetchedAgainAndReplaced)
{
    server.json("/project/getNewListIcon", promo_fixture::listJson({"/icons/pancake.png"}));
    // The temporary stream closes at the end of the statement, so the broken file is on disk
    // before open() looks for it. It bears the last part of the icon's path, the name the cache
    // uses.
    std::ofstream(writable("pancake.png")) << "half a picture";
    open();
    EXPECT_EQ(server.hits("/icons/pancake.png"), 1);
    EXPECT_TRUE(closer()->isVisible());
    qe::Image image;
    EXPECT_TRUE(image.initWithFile(writable("pancake.png")));
}

TEST_F(PromotionListTest, AnEmptyListShowsThePanelWithItsCloseButton)
{
    // A ret of 0 with no rows is a success and builds the panel; the ret of 1 in the next test is
    // a failure and builds nothing.
    server.json("/project/getNewListIcon", R"({"ret":0,"data":[]})");
    open();
    ASSERT_NE(listView(), nullptr);
    EXPECT_TRUE(listView()->getItems().empty());
    EXPECT_TRUE(closer()->isVisible());
}

TEST_F(PromotionListTest, AFailedListShowsNoOverlay)
{
    server.json("/project/getNewListIcon", R"({"ret":1})");
    open();
    EXPECT_EQ(listView(), nullptr);
}

} // namespace

namespace {

class PromotionListLandscapeTest : public PromotionListTest
{
protected:
    DriveOptions options() const override
    {
        DriveOptions o = PromotionListTest::options();
        o.width = 960;
        o.height = 640;
        return o;
    }
};

TEST_F(PromotionListLandscapeTest, TheLandscapePanelHoldsWideRows)
{
    server.json("/project/getNewListIcon",
                promo_fixture::listJson({"/icons/pancake.png", "/icons/berry.png", "/icons/garden.png"}));
    open();
    ASSERT_NE(listView(), nullptr);
    // At 650 the row is wider than the whole 640 portrait screen, so this width can only belong to
    // the landscape layout.
    EXPECT_EQ(listView()->getItem(0)->contentSize().width, 650);
    EXPECT_TRUE(closer()->isVisible());
    send("step 90");
    EXPECT_TRUE(send("shot /tmp/promotion_list_landscape.png")["ok"].GetBool());
}

} // namespace
