#include "interlude_fixture.h"

#include "ads/AdsManagerJni.h"
#include "ads/InterstitialAds.h"

#include "scene/Scene.h"

namespace {

// Wall-clock readings whose whole seconds are compared: the wait for an answer that never comes is 3 whole
// seconds, between 2 and 3 s of real time after the request, whatever the fraction it starts at.
TEST_F(InterludeTest, AnAdvertThatNeverAnswersEndsTheWaitWithinThreeSeconds)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::None);
    for (double start : {100.0, 100.5, 100.98}) {
        clock = start;
        doneFrames.clear();
        ask();
        step(1);
        ASSERT_NE(cover(), nullptr);
        unsigned requested = frame;
        int taken = stepUntilDone(600);
        // The decision falls in one frame, the completion in the next.
        float seconds = float(doneFrames.empty() ? 0 : doneFrames[0] - requested) / 60;
        EXPECT_GE(seconds, 2.0f) << start;
        EXPECT_LE(seconds, 3.0f + 2.0f / 60) << start;
        step(120);
        EXPECT_EQ(doneFrames.size(), 1u) << start;
        EXPECT_EQ(cover(), nullptr) << start;
        EXPECT_LT(taken, 600);
    }
}

TEST_F(InterludeTest, AFailedAdvertEndsTheInterludeOnTheFrameAfterItsFailure)
{
    unsigned failedFrame = 0;
    AdsManager::getInstance()->adsLoadFailedCallback = [&](std::string, ADS_TYPE) { failedFrame = frame; };
    ask();
    EXPECT_EQ(cover(), nullptr) << "not in the frame that asked";
    step(1);
    ASSERT_NE(cover(), nullptr);
    unsigned up = frame;
    stepUntilDone(600);
    AdsManager::getInstance()->adsLoadFailedCallback = nullptr;
    ASSERT_EQ(doneFrames.size(), 1u);
    // The request goes out 1.5 s after the cover is up and fails a frame later.
    EXPECT_GE(failedFrame, up + 90);
    EXPECT_LE(failedFrame, up + 92);
    EXPECT_EQ(doneFrames[0], failedFrame + 1);
    step(1);
    EXPECT_EQ(cover(), nullptr);
    step(300);
    EXPECT_EQ(doneFrames.size(), 1u);
}

TEST_F(InterludeTest, AnAdvertThatOpensKeepsTheCoverUntilItCloses)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::Show);
    ask();
    stepSeconds(10);
    EXPECT_TRUE(doneFrames.empty()) << "the open advert holds the cover past the longest wait";
    ASSERT_NE(cover(), nullptr);
    ASSERT_TRUE(DesktopAds::closeInterstitial());
    unsigned closed = frame;
    stepUntilDone(10);
    ASSERT_EQ(doneFrames.size(), 1u);
    // The close arrives in the next frame and the completion in the one after.
    EXPECT_EQ(doneFrames[0], closed + 2);
    step(300);
    EXPECT_EQ(doneFrames.size(), 1u);
    EXPECT_EQ(cover(), nullptr);
}

TEST_F(InterludeTest, TheCoverSwallowsTouchesAndTheBackKeyUntilItGoes)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::None);
    ask();
    step(1);
    tapAndBack();
    stepSeconds(1);
    tapAndBack();
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_EQ(backsBehind, 0);
    stepUntilDone(600);
    step(1);
    tapAndBack();
    EXPECT_EQ(touchesBehind, 1);
    EXPECT_EQ(backsBehind, 1);
}

TEST_F(InterludeTest, AskingAgainReusesTheCoverAndStartsItsWaitOver)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::None);
    ask();
    step(1);
    AdLoadingLayerBase* first = cover();
    stepSeconds(2);
    ask();
    step(1);
    EXPECT_EQ(cover(), first);
    int covers = 0;
    for (const auto& child : scene->children()) {
        covers += dynamic_cast<AdLoadingLayerBase*>(child.get()) != nullptr;
    }
    EXPECT_EQ(covers, 1);
    int taken = stepUntilDone(600);
    EXPECT_GE(taken, 2 * 60) << "the second request waits its own whole seconds";
    EXPECT_EQ(doneFrames.size(), 1u);
}

TEST_F(InterludeTest, AnotherRoadOutOfTheSceneCancelsThePendingInterlude)
{
    ask();
    ASSERT_NE(AdLoadingLayerBase::s_adShowAction.get(), nullptr);
    qe::Director::getInstance()->replaceScene(qe::Scene::create());
    scene = nullptr;
    step(2);
    // The old scene took its pending action with it.
    EXPECT_EQ(AdLoadingLayerBase::s_adShowAction.get(), nullptr);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);

    // A cover that leaves stops what is pending and empties the completion unrun.
    ask();
    step(1);
    ASSERT_NE(cover(), nullptr);
    ask();
    qe::Director::getInstance()->replaceScene(qe::Scene::create());
    step(300);
    EXPECT_TRUE(doneFrames.empty());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr);
}

// A cover that outlives its time in the scene graph must not take a later request's delegate, completion or
// place as the current cover with it when it goes.
TEST_F(InterludeTest, AGoneCoverLeavesALaterRequestAlone)
{
    ask();
    step(1);
    qe::Ref<AdLoadingLayerBase> old = cover();
    ASSERT_NE(old.get(), nullptr);
    old->removeFromParent();

    qe::Ref<ZR_adLoadingLayer> next = ZR_adLoadingLayer::create();
    qe::Director::getInstance()->runningScene()->addChild(next, 9999);
    AdLoadingLayerBase::loadingDoneCallback = [this] { doneFrames.push_back(frame); };
    next->loadAd(false);
    old = nullptr;

    EXPECT_EQ(AdsManager::getInstance()->getDelegate(), next.get());
    EXPECT_TRUE(AdLoadingLayerBase::loadingDoneCallback);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, next.get());
    stepUntilDone(600);
    EXPECT_EQ(doneFrames.size(), 1u);
    next = nullptr;
    step(1);
    EXPECT_EQ(AdsManager::getInstance()->getDelegate(), nullptr);
}

} // namespace

namespace {

// Another kind's close (the banner's) makes the cover look at the clock at once, not a frame later.
TEST_F(InterludeTest, ACloseOfAnotherKindRerunsTheCheckAtOnce)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::None);
    ask();
    stepSeconds(2);
    AdsManagerJni::onLoadedFail(4);
    AdsManagerJni::onAdsClosed(8);
    unsigned heard = frame;
    stepUntilDone(10);
    ASSERT_EQ(doneFrames.size(), 1u);
    EXPECT_EQ(doneFrames[0], heard + 1);
}

} // namespace

namespace {

// A cross-promotion advert that has not opened by the longest wait gives way to an interstitial that is ready.
TEST_F(InterludeTest, ACrossPromotionRequestFallsBackToAReadyInterstitial)
{
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::Show);
    InterstitialAds::getInstance()->preload();
    step(1);
    AdLoadingLayerBase::loadingDoneCallback = [this] { doneFrames.push_back(frame); };
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(true, nullptr, 9999);
    stepSeconds(10);
    EXPECT_TRUE(doneFrames.empty()) << "the interstitial opened in its place and holds the cover";
    ASSERT_TRUE(DesktopAds::closeInterstitial());
    stepUntilDone(10);
    EXPECT_EQ(doneFrames.size(), 1u);
}

} // namespace
