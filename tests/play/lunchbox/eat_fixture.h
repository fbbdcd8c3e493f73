#pragma once
// The box choice and the eating screen played as a child plays them, with the whole lunch packed: boxes are picked
// from the list by touch, the box is opened by a tap, and the meal is bitten where food still shows. Every beat can
// be pictured (`look`) to be looked at.

#include "play/shell_fixture.h"

#include "EatLayer.h"
#include "LunchContents.h"

#include "pictures/NodePicture.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

class EatPlay : public virtual ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        for (const char* dish : {"corn", "milk", "chicken", "cheesy"}) {
            send(fmt::format("packed {} 1", dish));
        }
    }

    static std::string writable(const std::string& name)
    {
        return qe::FileUtils::getInstance()->getWritablePath() + name;
    }

    // The child's decoration of the cheese-and-potato dish: three candies over the dish's 300 x 260 area.
    static void decorateCheesy()
    {
        qe::Ref<qe::Node> area = qe::Node::create();
        area->setContentSize(qe::Size(300, 260));
        const qe::Vec2 places[] = {{90, 150}, {170, 110}, {220, 170}};
        for (int i = 0; i < 3; ++i) {
            if (qe::Sprite* candy = qe::Sprite::create(fmt::format("PNG/dec/candy/candy{}.png", i + 1))) {
                candy->setPosition(places[i]);
                candy->setScale(0.5f);
                area->addChild(candy);
            }
        }
        qe::Ref<qe::RenderTexture> picture = drawNodePicture(area, area->contentSize());
        ASSERT_TRUE(picture && picture->saveToFile(writable("fileImage.png")));
    }

    // The child's corn as the corn decoration screen draws it: the plate with the corn heaped on it, 500 x 500.
    static void plateCorn()
    {
        qe::Ref<qe::Node> area = qe::Node::create();
        area->setContentSize(qe::Size(500, 500));
        if (qe::Sprite* plate = qe::Sprite::create("PNG/cron/04/plate.png")) {
            plate->setPosition(250, 250);
            area->addChild(plate);
            if (qe::Sprite* corn = qe::Sprite::create("PNG/cron/04/plate_cron.png")) {
                corn->setPosition(250, 250);
                plate->addChild(corn);
            }
        }
        qe::Ref<qe::RenderTexture> picture = drawNodePicture(area, area->contentSize());
        ASSERT_TRUE(picture && picture->saveToFile(writable("cron.png")));
    }

    // The box choice's board flies in and slides home.
    static constexpr float kBoardComes = 2.2f;
    // The eating screen's buttons come in and its box arrives, closed.
    static constexpr float kBoxArrives = 2.6f;

    // The eating screen of design n, its buttons in and its box arrived, closed.
    void serveBox(int design)
    {
        send(fmt::format("choice box {}", design));
        send("open EatLayer");
        seconds(kBoxArrives);
    }

    // On the box choice, once its board has come: picks design n, and Next closes the lid and serves the lunch in
    // it.
    void chooseTheBox(int design)
    {
        seconds(kBoardComes);
        pick(design);
        seconds(1.2f);
        look(fmt::format("box-design{}", design));
        tap("btn_next");
        ASSERT_TRUE(reach("EatLayer", 300));
        EXPECT_TRUE(saw("screen EatLayer fade 0.8 47,150,180"));
        seconds(kBoxArrives);
    }
    void pick(int n) { pickListed(fmt::format("box{}", n)); }

    // The closed box opened, the meal bitten to its end: Next and "eat again" come.
    void eatToTheEnd()
    {
        openBox();
        // The sign comes 2 s after the box opens and bounces in for 1 s.
        seconds(3.2f);
        EXPECT_TRUE(shown("tapeat"));
        look("meal_sign");
        int bites = eatTheMeal(150);
        RecordProperty("bites", bites);
        look("meal_eaten");
        EXPECT_TRUE(shown("btn_next"));
        // An ordinary tapping child, with no hunt for invisible crumbs.
        EXPECT_GE(bites, 30);
        EXPECT_LE(bites, 80);
        seconds(1.2f);
        EXPECT_TRUE(shown("eat_again"));
        look("meal_end");
    }
    // The camera takes the photo, which is closed, and Next turns the page to the dish choice.
    void photoAndBackToTheChoice()
    {
        tap("btn_camer");
        EXPECT_TRUE(saw("effect sound/camera.mp3"));
        seconds(1.5f);
        ASSERT_TRUE(node("btn_close").IsObject());
        look("meal_photo");
        tap("btn_close");
        seconds(1.0f);
        EXPECT_FALSE(node("btn_close").IsObject() && shown("btn_close"));

        tap("btn_next");
        ASSERT_TRUE(reach("ChooseLayer", 300));
        EXPECT_TRUE(saw("screen ChooseLayer page 1.2"));
    }
    void openBox()
    {
        tap("box_close");
        seconds(0.2f);
    }

    // The eating sprite standing in for the food node of z order `z`, or null.
    EatSprite* food(int z) const
    {
        for (const auto& each : running<EatLayer>()->foods()) {
            if (each->localZOrder() == z) {
                return each.get();
            }
        }
        return nullptr;
    }
    static constexpr int kCornZ = 300, kSauceZ = 400, kCheesyZ = 800, kDecorationZ = 850, kChickenZ = 900;

    // The foods drawn as the eaten share draws them: each eating sprite in the box's own space, into 600 x 600.
    qe::Ref<qe::Image> foodPicture() const
    {
        qe::Ref<qe::RenderTexture> target = qe::RenderTexture::create(600, 600);
        qe::Renderer* renderer = qe::Director::getInstance()->renderer();
        target->beginWithClear(*renderer, 0, 0, 0, 0);
        for (const auto& food : running<EatLayer>()->foods()) {
            target->visitNode(*renderer, food.get());
        }
        target->end();
        return qe::Ref<qe::Image>(target->newImage());
    }

    static constexpr int kHalfwayLook = 15;

    // Bites food that still shows, as a child taps what is left, until Next comes; the number of bites.
    int eatTheMeal(int most)
    {
        qe::Node* box = running<EatLayer>()->foods().front()->parent();
        int bites = 0;
        while (!shown("btn_next") && bites < most) {
            qe::Vec2 target = someFood(*foodPicture());
            tapAt(box->convertToWorldSpace(target));
            if (++bites == kHalfwayLook) {
                look("meal_bites");
            }
            // An ordinary pace: a little under three taps a second.
            seconds(0.3f);
        }
        return bites;
    }

private:
    // A point of food that still shows, in the box's space: a child taps what it sees, anywhere on it.
    qe::Vec2 someFood(const qe::Image& picture)
    {
        std::vector<qe::Vec2> showing;
        for (int y = 0; y < picture.height(); y += 3) {
            const uint8_t* p = &picture.pixels()[size_t(y) * picture.width() * 4];
            for (int x = 0; x < picture.width(); x += 3) {
                const uint8_t* q = p + size_t(x) * 4;
                if (q[3] > 10 && (q[0] | q[1] | q[2]) != 0) {
                    showing.emplace_back(float(x), float(picture.height() - y));
                }
            }
        }
        if (showing.empty()) {
            return {300, 300};
        }
        return showing[std::uniform_int_distribution<size_t>(0, showing.size() - 1)(child)];
    }

    std::mt19937 child{7};
};
