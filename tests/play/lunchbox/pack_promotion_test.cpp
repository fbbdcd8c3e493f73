// Packing with a promotion server answering: the list of apps comes over the packing screen and is closed, the
// nuggets are packed, and Next's promotion picture is closed before the dish choice comes back.
#include "play/lunchbox/pack_fixture.h"
#include "play/promotion_fixture.h"

namespace {

class PackPromotionTest : public PackPlay
{
protected:
    PackPromotionTest()
    {
        std::vector<std::string> icons;
        for (const promo_fixture::App& app : promo_fixture::kApps) {
            std::string icon = std::string("/icons/") + app.name + ".png";
            server.bytes(icon, promo_fixture::drawnPng(114, 114, app.colour, app.petals));
            icons.push_back(icon);
        }
        server.json("/project/getNewListIcon", promo_fixture::listJson(icons));
        server.bytes("/full/v.png", promo_fixture::drawnPng(490, 715, {0.95f, 0.55f, 0.2f}, 5));
        server.json("/project/getNewFullImg",
                    R"({"ret":0,"data":{"id":9,"storeurl":"https://store.example/pancake","platform":32,)"
                    R"("studio":"BWK","bundleId":"com.example.pancake","netcross":1,"hfilePath":"full/h.png",)"
                    R"("vfilePath":"full/v.png"}})");
    }
    DriveOptions options() const override
    {
        DriveOptions o;
        o.promoUrl = server.base();
        o.pictureUrl = server.base();
        return o;
    }
    // Lets the answers in flight come back and be handled, `frames` at a time, until a shown node's picture ends
    // with `suffix`; the middle of that node, or (-1, -1).
    qe::Vec2 waitForPicture(const std::string& suffix, int frames)
    {
        for (int i = 0; i < 20; ++i) {
            send("await 2000");
            steps(frames);
            rapidjson::Document tree = send("tree");
            if (const rapidjson::Value* found = shownPicture(tree["node"], suffix)) {
                const auto& q = (*found)["quad"];
                return {(q[0][0].GetFloat() + q[2][0].GetFloat()) / 2, (q[0][1].GetFloat() + q[2][1].GetFloat()) / 2};
            }
        }
        return {-1, -1};
    }
    static const rapidjson::Value* shownPicture(const rapidjson::Value& node, const std::string& suffix)
    {
        if (!node.IsObject() || !node["shown"].GetBool()) {
            return nullptr;
        }
        if (node.HasMember("picture")) {
            std::string picture = node["picture"].GetString();
            if (picture.size() >= suffix.size() &&
                picture.compare(picture.size() - suffix.size(), suffix.size(), suffix) == 0) {
                return &node;
            }
        }
        for (const auto& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = shownPicture(child, suffix)) {
                return found;
            }
        }
        return nullptr;
    }

    PromotionServer server;
};

TEST_F(PackPromotionTest, TheListAndThePictureAreClosedAroundPackingTheNuggets)
{
    send("dish chicken");
    send("open AddFoodToBox");
    ASSERT_TRUE(reach("AddFoodToBox"));
    ASSERT_GE(waitForPicture("bth_0_.png", 30).x, 0);
    seconds(1.0f);
    // Found again once every answer is in: an icon arriving late may still move the panel.
    qe::Vec2 closeList = waitForPicture("bth_0_.png", 1);
    look("promotion-0-list");
    tapAt(closeList);
    seconds(kDishWaits);
    look("promotion-1-list-closed");
    EXPECT_EQ(waitForPicture("bth_0_.png", 1).x, -1);

    dragIntoBox("add_chicken");
    seconds(3.2f);
    EXPECT_TRUE(shown("chicken"));
    EXPECT_TRUE(shown("sauce"));
    tap("btn_next");
    ASSERT_GE(waitForPicture("x_btn.png", 30).x, 0);
    seconds(1.0f);
    qe::Vec2 closePicture = waitForPicture("x_btn.png", 1);
    look("promotion-2-picture");
    EXPECT_EQ(send("step 1")["screen"].GetString(), std::string("AddFoodToBox"));
    tapAt(closePicture);
    ASSERT_TRUE(reach("ChooseLayer"));
    EXPECT_TRUE(saw("screen ChooseLayer fade 0.8 47,150,180"));
    EXPECT_EQ(packed("chicken"), 1);
}

} // namespace
