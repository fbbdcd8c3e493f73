#pragma once
// The promotion surfaces played through the driver against a stand-in server that serves a few made-up apps,
// with their icons and popup pictures drawn here. A probe screen stands in for the step screens. The promotion
// singletons keep their lists for the whole run, as in the game, so each test is one run: CTest gives every test
// a process of its own.

#include "DriverFixture.h"
#include "common/promotion_server.h"
#include "common/temp_folder.h"

#include "systemfunction/desktop/DesktopPlatform.h"

#include "render/Image.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace promo_fixture {

struct Rgb
{
    float r, g, b;
};

// A picture drawn in code: a top-lit background in the app's colour, a white disc and a coloured flower with
// `petals` petals, so every made-up app is told apart at a glance.
inline std::string drawnPng(int width, int height, Rgb colour, int petals)
{
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    float cx = width / 2.0f, cy = height / 2.0f, side = float(std::min(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float dx = x - cx, dy = y - cy;
            float r = std::sqrt(dx * dx + dy * dy) / side;
            float a = std::atan2(dy, dx);
            float light = 1.15f - 0.5f * float(y) / height;
            Rgb c{colour.r * light, colour.g * light, colour.b * light};
            float petal = 0.22f + 0.08f * std::cos(petals * a);
            if (r < 0.36f) {
                c = {1, 1, 1};
            }
            if (r < petal) {
                c = {colour.b, colour.r, colour.g};
            }
            if (r < 0.08f) {
                c = {1, 0.85f, 0.3f};
            }
            uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
            p[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = 255;
        }
    }
    // Not a counted object of the game's: the tests compare those.
    qe::Image image;
    image.init(width, height, std::move(pixels));
    // Written in a folder of its own: the tests run side by side and would read each other's half-written file.
    TempFolder folder("promo-fixture");
    std::string file = (folder / "drawn.png").string();
    image.saveToFile(file);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct App
{
    const char* name;
    Rgb colour;
    int petals;
};
inline const std::vector<App> kApps = {
    {"pancake", {0.95f, 0.55f, 0.2f}, 5}, {"berry", {0.85f, 0.25f, 0.45f}, 7}, {"garden", {0.3f, 0.7f, 0.3f}, 3}};

inline std::string appJson(const App& app, const std::string& icon)
{
    return std::string(R"({"id":1,"appname":")") + app.name + R"(","appinfo":"Cook )" + app.name +
           R"( treats!","storeurl":"https://store.example/)" + app.name + R"(","moregameicon":")" + icon +
           R"(","platform":32,"studio":"BWK","bundleId":"com.example.)" + app.name + "\"}";
}

inline std::string listJson(const std::vector<std::string>& icons)
{
    std::string apps;
    for (size_t i = 0; i < icons.size(); ++i) {
        apps += (i ? "," : "") + appJson(kApps[i % kApps.size()], icons[i]);
    }
    return R"({"ret":0,"data":[)" + apps + "]}";
}

// A plain screen with a table-coloured background and a counter of the touches that reach it.
class PromoProbeLayer : public qe::Layer
{
public:
    bool init();
    int touches = 0;
};

} // namespace promo_fixture

class PromotionPlayTest : public DriverTest
{
protected:
    PromotionPlayTest()
    {
        for (size_t i = 0; i < promo_fixture::kApps.size(); ++i) {
            const promo_fixture::App& app = promo_fixture::kApps[i];
            server.bytes(std::string("/icons/") + app.name + ".png",
                         promo_fixture::drawnPng(114, 114, app.colour, app.petals));
        }
    }
    DriveOptions options() const override
    {
        DriveOptions o;
        o.promoUrl = server.base();
        o.pictureUrl = server.base();
        return o;
    }

    // Opens the probe screen and returns it.
    promo_fixture::PromoProbeLayer* openProbe()
    {
        EXPECT_TRUE(send("open PromoProbeLayer")["ok"].GetBool());
        send("step 1");
        qe::Scene* scene = qe::Director::getInstance()->runningScene();
        return dynamic_cast<promo_fixture::PromoProbeLayer*>(scene->children().front().get());
    }
    // Lets the requests in flight come back and be handled.
    rapidjson::Document settle(int frames = 2)
    {
        send("await 5000");
        return send("step " + std::to_string(frames));
    }
    // Hears the addresses the game asks the platform to open.
    void SetUp() override
    {
        DriverTest::SetUp();
        DesktopPlatform::setCallListener([this](const std::string& call, const std::vector<PlatformArg>& args) {
            if (call == "openUrl" && !args.empty()) {
                opened.push_back(std::get<std::string>(args[0]));
            }
        });
    }
    void TearDown() override
    {
        DesktopPlatform::setCallListener(nullptr);
        DriverTest::TearDown();
    }
    // A tap at a world point through the driver.
    void tapAt(qe::Vec2 at)
    {
        send(fmt::format("down 1 {} {}", at.x, at.y));
        send("step 1");
        send(fmt::format("up 1 {} {}", at.x, at.y));
        send("step 1");
    }
    std::string writable(const std::string& name) const
    {
        return qe::FileUtils::getInstance()->getWritablePath() + name;
    }

    PromotionServer server;
    std::vector<std::string> opened;
};
