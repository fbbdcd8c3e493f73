/*
 * Plays the full-screen promotion picture from its data request to the done callback, which the
 * game waits on whatever the server answers. show() opens a probe screen, starts the popup and
 * counts callbacks in `done`; one settle() then brings the data and a second brings the picture.
 * The tests cover a normal run, a table of bad or late answers, a scene that leaves too early and
 * the landscape picture. The manager is a singleton, so a test that starts several popups must
 * stop one before it starts the next.
 */
#include "promotion_fixture.h"

#include "picture/ImgCrossManager.h"
#include "server/HttpConst.h"

namespace {

// Both paths are in the answer whatever the screen's shape, so the choice between them is left to
// the popup. They have no leading slash, unlike the icon paths.
std::string popupJson(const std::string& vertical, const std::string& horizontal = "full/h.png")
{
    return R"({"ret":0,"data":{"id":9,"storeurl":"https://store.example/garden","platform":32,"studio":"BWK",)"
           R"("bundleId":"com.example.garden","netcross":1,"hfilePath":")" +
           horizontal + R"(","vfilePath":")" + vertical + "\"}}";
}

// Near the portrait popup's top right corner, on a 640 x 960 screen.
const qe::Vec2 kCloseButton(320 + 245 - 25, 480 + 357 - 25);

class PromotionPictureTest : public PromotionPlayTest
{
protected:
    // 490 x 715 is the portrait popup's size: its halves, 245 and 357, are the offsets in
    // kCloseButton.
    PromotionPictureTest() { server.bytes("/full/v.png", promo_fixture::drawnPng(490, 715, {0.3f, 0.7f, 0.3f}, 6)); }
    void show()
    {
        probe = openProbe();
        ImgCrossManager::getInstance()->showCrossImg();
        // The callback captures this test and is kept by the singleton, so it stays set until it
        // is replaced or cleared.
        ImgCrossManager::getInstance()->doneCallback = [this] { ++done; };
    }
    promo_fixture::PromoProbeLayer* probe = nullptr;
    int done = 0;
};

TEST_F(PromotionPictureTest, ThePictureShowsATapOpensItsAppAndTheCloseButtonEndsIt)
{
    server.json("/project/getNewFullImg", popupJson("full/v.png"));
    show();
    settle(12); // the data and its 0.15 s delay
    settle(60); // the picture and its bounce
    EXPECT_TRUE(std::filesystem::exists(writable("v.png")));
    EXPECT_TRUE(send("shot /tmp/promotion_picture.png")["ok"].GetBool());

    tapAt({320, 480});
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/garden"});
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
    tapAt({20, 20}); // outside the picture: the shield takes it
    EXPECT_EQ(probe->touches, 0);
    EXPECT_EQ(done, 0);

    tapAt(kCloseButton);
    EXPECT_EQ(done, 1);
    // About 6.7 s on top of the frames already played, past the 7 s within which the cases below
    // expect a popup to end. A timer still running would raise `done` to 2.
    send("step 400"); // the give-up timer went with the popup
    EXPECT_EQ(done, 1);
    tapAt({20, 20});
    // The same point that the shield took before now reaches the probe, so the shield went with
    // the popup.
    EXPECT_EQ(probe->touches, 1);

    // A cached picture is not fetched again; the data always is.
    show();
    settle(12);
    EXPECT_EQ(server.hits("/full/v.png"), 1);
    EXPECT_EQ(server.hits("/project/getNewFullImg"), 2);
}

TEST_F(PromotionPictureTest, WhateverTheServerAnswersTheDoneCallbackRuns)
{
    server.bytes("/full/garbage.png", "GIF89a nonsense");
    // A PNG header that claims 100000 x 100000 pixels.
    std::string huge = promo_fixture::drawnPng(8, 8, {1, 1, 1}, 3);
    // In a PNG the width and height follow the 8-byte signature and the header chunk's length and
    // type, so they start at byte 16, four bytes each, high byte first: 0x000186a0 is 100000. The
    // length 8 is passed because the bytes include zeros, which would otherwise end the string at
    // once.
    huge.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    server.bytes("/full/huge.png", huge);
    server.bytes("/full/cron.png", promo_fixture::drawnPng(490, 715, {0.9f, 0.3f, 0.3f}, 4));
    // This request gets no answer, so only the popup's own time limit can end it.
    server.stall("/full/never.png");
    struct Case
    {
        const char* what;
        std::string answer;
        int status;
        int seconds; // by when the popup has ended, or shows its picture
        bool shows = false;
    };
    // One second is given where an answer shows the failure by itself, and 7 where the popup has
    // to run out its time.
    const std::vector<Case> cases = {
        {"ret 1", R"({"ret":1})", 200, 1},
        {"not an object", "[1,2,3]", 200, 1},
        {"server error", "", 503, 1},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), 200, 1},
        {"no picture path", R"({"ret":0,"data":{"id":1}})", 200, 7},
        {"data of the wrong type", R"({"ret":0,"data":"v.png"})", 200, 7},
        {"missing picture", popupJson("full/nothing.png"), 200, 1},
        {"undecodable picture", popupJson("full/garbage.png"), 200, 1},
        {"picture of absurd size", popupJson("full/huge.png"), 200, 1},
        {"another host", popupJson("@evil.example/v.png"), 200, 1},
        {"a game file's name: shown, not kept", popupJson("full/cron.png"), 200, 1, true},
        {"picture that never comes", popupJson("full/never.png"), 200, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PromotionServer own;
        own.json("/project/getNewFullImg", c.answer, c.status);
        // The data comes from this case's own server and the pictures from the shared one, where
        // the files above were set up. It must be set before show() sends the request.
        HttpConst::setServerUrls(own.base(), server.base());
        done = 0;
        show();
        settle(12);
        // The picture's download, started by now, has come back before the popup's time runs.
        settle(c.seconds * 60);
        if (c.shows) {
            // A picture that shows must not have reported done yet; the tap on its close button
            // does that.
            EXPECT_EQ(done, 0);
            tapAt(kCloseButton);
        }
        EXPECT_GE(done, 1);
        EXPECT_FALSE(std::filesystem::exists(writable("garbage.png")));
        EXPECT_FALSE(std::filesystem::exists(writable("huge.png")));
        EXPECT_FALSE(std::filesystem::exists(writable("cron.png")));
        // Cleared before the stop, so that stopping cannot add to the count.
        ImgCrossManager::getInstance()->doneCallback = nullptr;
        ImgCrossManager::getInstance()->stopCrossImg();
    }
}

TEST_F(PromotionPictureTest, DataThatComesAfterThePopupsSceneHasGoneBuildsNothing)
{
    server.routes().Get("/project/getNewFullImg", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content(popupJson("full/v.png"), "application/json");
    });
    show();
    {
        // The old scene outlives its place on screen, as it does while a transition plays.
        qe::Ref<qe::Scene> leaving(qe::Director::getInstance()->runningScene());
        // The Ref keeps the old scene and its nodes alive here, so being destroyed cannot be what
        // stops the popup. It has to notice that its scene is no longer the running one.
        openProbe();
        settle(12);
        settle(60);
    }
    // The data did arrive, but the picture was not even asked for.
    EXPECT_EQ(server.hits("/full/v.png"), 0);
    EXPECT_FALSE(std::filesystem::exists(writable("v.png")));
    EXPECT_EQ(done, 0);
    ImgCrossManager::getInstance()->stopCrossImg();
}

} // namespace

namespace {

class PromotionPictureLandscapeTest : public PromotionPictureTest
{
protected:
    DriveOptions options() const override
    {
        DriveOptions o = PromotionPictureTest::options();
        o.width = 960;
        o.height = 640;
        return o;
    }
};

TEST_F(PromotionPictureLandscapeTest, TheLandscapePictureIsTheWideOne)
{
    server.bytes("/full/h.png", promo_fixture::drawnPng(715, 490, {0.95f, 0.55f, 0.2f}, 5));
    server.json("/project/getNewFullImg", popupJson("full/v.png"));
    show();
    settle(12);
    settle(60);
    EXPECT_TRUE(std::filesystem::exists(writable("h.png")));
    // The fixture does serve v.png, so its absence means the popup chose the wide picture, not
    // that a download failed.
    EXPECT_FALSE(std::filesystem::exists(writable("v.png")));
    EXPECT_TRUE(send("shot /tmp/promotion_picture_landscape.png")["ok"].GetBool());
}

} // namespace
