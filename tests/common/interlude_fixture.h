#pragma once
// A running scene with a probe screen behind the interlude: it counts the touches and back presses that reach
// it. The wall clock moves with the frames; the desktop ad service answers as each test sets it.

#include "adloading/AdLoadingLayerBase.h"
#include "adloading/WallClock.h"
#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAds.h"
#include "covers/ZR_adLoadingLayer.h"
#include "dialog/KeyBackEvent.h"

#include "step_base_stage.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"

#include <vector>

class InterludeTest : public StageTest
{
protected:
    void SetUp() override
    {
        WallClock::setSource([this] { return WallTime::fromSeconds(clock); });
        DesktopAds::setInterstitialAnswer(InterstitialAnswer::Fail);
        openStage();
        qe::Layer* probe = qe::Layer::create();
        auto* listener = qe::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](qe::Touch*, qe::Event*) {
            ++touchesBehind;
            return true;
        };
        qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, probe);
        KeyBackEvent::getInstance()->addBackEvent(
            [this] {
                ++backsBehind;
                return true;
            },
            probe);
        scene->addChild(probe);
        step(1);
    }
    void TearDown() override
    {
        StageTest::TearDown();
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        WallClock::setSource(nullptr);
        DesktopAds::setInterstitialAnswer(InterstitialAnswer::Fail);
    }

    // Frames of 1/60 s; the wall clock moves with them.
    void step(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock += kFrame;
            ++frame;
            frames(1);
        }
    }
    void stepSeconds(float s) { step(int(s * 60 + 0.5f)); }
    // Asks for the interlude as the game's screens do; the completion notes its frame.
    void ask()
    {
        AdLoadingLayerBase::loadingDoneCallback = [this] {
            AdLoadingLayerBase::loadingDoneCallback = nullptr;
            doneFrames.push_back(frame);
        };
        askedFrame = frame;
        AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, 9999);
    }
    // The cover in the running scene, or null.
    AdLoadingLayerBase* cover() const
    {
        AdLoadingLayerBase* current = AdLoadingLayerBase::s_currentInstance;
        return current && current->isRunning() ? current : nullptr;
    }
    // Steps until the completion has run (or `limit` frames); the frames it took.
    int stepUntilDone(int limit)
    {
        int taken = 0;
        while (doneFrames.empty() && taken < limit) {
            step(1);
            ++taken;
        }
        return taken;
    }
    static qe::Vec2 probeAt() { return {320, 480}; }
    void tapAndBack()
    {
        input()->touchDown(1, probeAt());
        input()->touchUp(1, probeAt());
        input()->backKey();
        step(1);
    }

    double clock = 100.25;
    unsigned frame = 0;
    unsigned askedFrame = 0;
    std::vector<unsigned> doneFrames;
    int touchesBehind = 0;
    int backsBehind = 0;
};
