// The interlude played through the driver: a screen whose tap asks for it, its completion changing screen.
#include "DriverFixture.h"

#include "adloading/AdLoadingLayerBase.h"
#include "covers/ZR_adLoadingLayer.h"
#include "dialog/KeyBackEvent.h"
#include "registry/MainScene.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <string>

namespace {

int asks = 0;
int backs = 0;
int completions = 0;

// The screen after the interlude.
class InterludeNextLayer : public qe::Layer
{
public:
    const char* className() const override { return "InterludeNextLayer"; }
};

// A screen as the game's are at a change through the interlude: a tap stores the change and asks for it.
class InterludeAskLayer : public qe::Layer
{
public:
    bool init()
    {
        if (!Layer::init()) {
            return false;
        }
        auto* listener = qe::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](qe::Touch*, qe::Event*) { return true; };
        listener->onTouchEnded = [](qe::Touch*, qe::Event*) { askForTheInterlude(); };
        qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        KeyBackEvent::getInstance()->addBackEvent(
            [] {
                ++backs;
                return true;
            },
            this);
        return true;
    }
    const char* className() const override { return "InterludeAskLayer"; }

private:
    static void askForTheInterlude()
    {
        ++asks;
        AdLoadingLayerBase::loadingDoneCallback = [] {
            AdLoadingLayerBase::loadingDoneCallback = nullptr;
            ++completions;
            qe::Scene* next = qe::Scene::create();
            next->addChild(qe::create<InterludeNextLayer>());
            qe::Director::getInstance()->replaceScene(next);
        };
        AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, 9999);
    }
};

const RegistHelp askListed("InterludeAskLayer", [] { return qe::create<InterludeAskLayer>(); });

class InterludePlay : public DriverTest
{
protected:
    void SetUp() override
    {
        asks = backs = completions = 0;
        DriverTest::SetUp();
        send("open InterludeAskLayer");
        send("step 2");
    }
    // A tap in the middle of the screen, as a child's finger.
    void tap()
    {
        send("down 1 320 400");
        send("step 1");
        send("up 1 320 400");
    }
    std::string screen() { return send("step 0")["screen"].GetString(); }
    bool coverUp()
    {
        std::string tree = driver.run("tree");
        return tree.find("\"class\":\"ZR_adLoadingLayer\"") != std::string::npos;
    }
    // Steps frame by frame until the screen has changed; the frames that took, or -1.
    int framesUntilNextScreen(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            if (std::string(send("step 1")["screen"].GetString()) == "InterludeNextLayer") {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(InterludePlay, AFailedAdvertLetsTheScreenChangeOnTheFrameAfterItsFailure)
{
    tap();
    unsigned asked = send("step 1")["frame"].GetUint();
    EXPECT_EQ(completions, 0) << "never in the frame that asked";
    send("step 1");
    EXPECT_TRUE(coverUp());
    rapidjson::Document state = send("step 200");
    unsigned request = 0, change = 0;
    for (const auto& event : state["events"].GetArray()) {
        std::string type = event["type"].GetString();
        if (type == "platform" && std::string(event["call"].GetString()) == "showAds" &&
            event["args"][0].GetInt() == 4) {
            request = event["frame"].GetUint();
        } else if (type == "screen" && std::string(event["name"].GetString()) == "InterludeNextLayer") {
            change = event["frame"].GetUint();
        }
    }
    // Up on the frame after the ask, the request 1.5 s later; its failure arrives in the next frame and the
    // change begins in the one after.
    EXPECT_GE(request, asked + 90);
    EXPECT_LE(request, asked + 92);
    EXPECT_EQ(change, request + 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(coverUp());
}

TEST_F(InterludePlay, AnAdvertThatNeverAnswersIsWaitedForAtMostThreeSeconds)
{
    ASSERT_TRUE(send("ads none")["ok"].GetBool());
    tap();
    send("step 2");
    int frames = framesUntilNextScreen(600);
    EXPECT_GE(frames, 2 * 60);
    EXPECT_LE(frames, 3 * 60 + 2);
    send("step 60");
    EXPECT_EQ(completions, 1);
}

TEST_F(InterludePlay, AnOpenAdvertHoldsTheCoverUntilItIsClosed)
{
    send("ads show");
    EXPECT_FALSE(send("ads close")["ok"].GetBool()) << "nothing is open yet";
    tap();
    send("step 600");
    EXPECT_EQ(screen(), "InterludeAskLayer");
    EXPECT_TRUE(coverUp());
    // Answering later requests another way leaves the open advert as it is.
    send("ads fail");
    send("step 60");
    EXPECT_TRUE(coverUp());
    ASSERT_TRUE(send("ads close")["ok"].GetBool());
    EXPECT_EQ(framesUntilNextScreen(5), 2);
    send("step 60");
    EXPECT_EQ(completions, 1);
}

TEST_F(InterludePlay, TouchesAndTheBackKeyDoNothingWhileTheCoverIsUp)
{
    send("ads none");
    tap();
    send("step 2");
    ASSERT_TRUE(coverUp());
    for (int i = 0; i < 3; ++i) {
        tap();
        send("back");
        send("step 20");
    }
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(backs, 0);
    EXPECT_GT(framesUntilNextScreen(600), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(InterludePlay, TheAdsCommandTakesOnlyItsWords)
{
    EXPECT_FALSE(send("ads")["ok"].GetBool());
    EXPECT_FALSE(send("ads sometimes")["ok"].GetBool());
    EXPECT_TRUE(send("ads fail")["ok"].GetBool());
}

} // namespace
