/*
 * Checks the ads bridge in both directions. Platform events enter through the static entries of
 * `AdsManagerJni` and must come out at the manager's callbacks and then its delegate; requests
 * made on `AdsManager` must go out as platform calls. The fixture keeps one log for each
 * direction, `heard` for events and `calls` for requests, and the tests compare whole logs, so
 * order and surplus entries count too. The manager is a singleton that outlives each test, so what
 * a test hooks into it has to be unhooked afterwards.
 */
#include "ads/AdsManager.h"
#include "ads/AdsManagerJni.h"
#include "ads/InterstitialAds.h"
#include "ads/desktop/DesktopAds.h"
#include "systemfunction/desktop/DesktopPlatform.h"

#include "step_base_stage.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// Writes down what reaches it, in order, next to the public callbacks' lines.
class RecordingDelegate : public AdsManagerDelegate
{
public:
    // Holds a reference to the fixture's own `heard`, not a list of its own, so that one list
    // shows whether the callback or the delegate came first. The list must outlive the delegate.
    explicit RecordingDelegate(std::vector<std::string>& heard) : heard_(heard) {}
    void onAdsLoaded(ADS_TYPE type) override { note("loaded", type); }
    void onAdsLoadFailed(std::string message, ADS_TYPE type) override { note("failed[" + message + "]", type); }
    void onAdsClicked(ADS_TYPE type) override { note("clicked", type); }
    void onAdsExpanded(ADS_TYPE type) override { note("expanded", type); }
    void onAdsCollapsed(ADS_TYPE type) override { note("collapsed", type); }

private:
    void note(const std::string& what, ADS_TYPE type)
    {
        heard_.push_back(fmt::format("delegate {} {}", what, int(type)));
    }
    std::vector<std::string>& heard_;
};

// Wires the manager's five callbacks and the platform's call listener to the two logs before each
// test, and takes them off again after it.
class AdsBridgeTest : public StageTest
{
protected:
    void SetUp() override
    {
        openStage();
        AdsManager* ads = AdsManager::getInstance();
        ads->adsLoadedCallback = [this](ADS_TYPE t) { note("loaded", t); };
        ads->adsLoadFailedCallback = [this](std::string m, ADS_TYPE t) { note("failed[" + m + "]", t); };
        ads->adsClickedCallback = [this](ADS_TYPE t) { note("clicked", t); };
        ads->adsExpandedCallback = [this](ADS_TYPE t) { note("expanded", t); };
        ads->adsCollapsedCallback = [this](ADS_TYPE t) { note("collapsed", t); };
        // Flattens a platform call to its name and its arguments with a space before each:
        // `setVisible` with 8 and false becomes "setVisible 8 false". An argument that is not a
        // bool has to hold a `long long`, or `std::get` throws.
        DesktopPlatform::setCallListener([this](const std::string& call, const std::vector<PlatformArg>& args) {
            std::string line = call;
            for (const PlatformArg& arg : args) {
                line += std::holds_alternative<bool>(arg) ? (std::get<bool>(arg) ? " true" : " false")
                                                          : " " + std::to_string(std::get<long long>(arg));
            }
            calls.push_back(line);
        });
        // The interstitial answer is set through static calls, so without a reset one test's
        // choice could reach the next.
        DesktopAds::reset();
    }
    void TearDown() override
    {
        AdsManager* ads = AdsManager::getInstance();
        // A test's delegate is a local of its body and is already destroyed here, so the manager
        // must let go of the pointer before anything else is delivered. The callbacks and the
        // listener capture `this` and have to go for the same reason.
        ads->setDelegate(nullptr);
        ads->adsLoadedCallback = nullptr;
        ads->adsLoadFailedCallback = nullptr;
        ads->adsClickedCallback = nullptr;
        ads->adsExpandedCallback = nullptr;
        ads->adsCollapsedCallback = nullptr;
        DesktopPlatform::setCallListener(nullptr);
        DesktopAds::reset();
        StageTest::TearDown();
    }
    void note(const std::string& what, ADS_TYPE type)
    {
        heard.push_back(fmt::format("callback {} {}", what, int(type)));
    }

    // Lines from the callbacks and from a `RecordingDelegate`, mixed in the order they arrived.
    std::vector<std::string> heard;
    // Requests that reached the platform, one line each, in order.
    std::vector<std::string> calls;
};

// Pairs a platform entry with the word both kinds of listener are expected to write for it.
struct PlatformEvent
{
    void (*entry)(int);
    const char* name;
};

// The words differ from the entries' names in places: opened is heard as expanded and closed as
// collapsed. The failure entry takes only a kind, so its message arrives empty and the line reads
// "failed[]".
const PlatformEvent kEvents[] = {
    {&AdsManagerJni::onLoadedSuccess, "loaded"}, {&AdsManagerJni::onLoadedFail, "failed[]"},
    {&AdsManagerJni::onAdsOpened, "expanded"},   {&AdsManagerJni::onAdsClosed, "collapsed"},
    {&AdsManagerJni::onAdsClicked, "clicked"},
};

// 4 is the interstitial and 8 the banner, as the platform calls in the later tests show. The log
// is cleared before each event, so each comparison sees exactly two lines.
TEST_F(AdsBridgeTest, EachPlatformEventReachesTheCallbackThenTheDelegateWithItsKind)
{
    RecordingDelegate delegate(heard);
    AdsManager::getInstance()->setDelegate(&delegate);
    for (int kind : {4, 8}) {
        for (const PlatformEvent& event : kEvents) {
            heard.clear();
            event.entry(kind);
            EXPECT_EQ(heard, (std::vector<std::string>{fmt::format("callback {} {}", event.name, kind),
                                                       fmt::format("delegate {} {}", event.name, kind)}))
                << event.name << " " << kind;
        }
    }
}

TEST_F(AdsBridgeTest, WithoutADelegateEventsStillReachTheCallbacks)
{
    AdsManagerJni::onLoadedFail(4);
    AdsManagerJni::onAdsOpened(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback failed[] 4", "callback expanded 8"}));
}

TEST_F(AdsBridgeTest, KindsTheBridgeDoesNotHandleAreIgnored)
{
    RecordingDelegate delegate(heard);
    AdsManager::getInstance()->setDelegate(&delegate);
    // 12 is 4 and 8 together: a kind has to match as a whole value, and one that merely contains
    // both bits is dropped like the rest.
    for (int kind : {2, 16, 0, 12}) {
        for (const PlatformEvent& event : kEvents) {
            event.entry(kind);
        }
    }
    EXPECT_TRUE(heard.empty());
}

// Pauses are counted, and a resume shows the banner only when the last pause is lifted and the
// banner had been shown.
TEST_F(AdsBridgeTest, TheBannerComesBackAfterItsPausesOnlyIfItWasShown)
{
    AdsManager* ads = AdsManager::getInstance();
    // Starts from a removed banner. The removal and the pause each send a hide, but the resume
    // sends nothing, because there is no shown banner to bring back.
    ads->removeAds(ADS_TYPE::Banner);
    ads->pauseAds(ADS_TYPE::Banner);
    ads->resumeAds(ADS_TYPE::Banner);
    EXPECT_EQ(calls, (std::vector<std::string>{"setVisible 8 false", "setVisible 8 false"}));

    calls.clear();
    ads->pauseAds(ADS_TYPE::Banner);
    ads->pauseAds(ADS_TYPE::Banner);
    // Showing answers true and forgets the pauses.
    EXPECT_TRUE(ads->showAds(ADS_TYPE::Banner));
    // If showing had kept the two earlier pauses, this would be the third and the single resume
    // would still leave two, so the final "setVisible 8 true" could not appear.
    ads->pauseAds(ADS_TYPE::Banner);
    ads->resumeAds(ADS_TYPE::Banner);
    EXPECT_EQ(calls, (std::vector<std::string>{"setVisible 8 false", "setVisible 8 false", "showAds 8",
                                               "setVisible 8 false", "setVisible 8 true"}));

    // The banner still counts as shown from the step before, so two pauses now need two resumes.
    calls.clear();
    ads->pauseAds(ADS_TYPE::Banner);
    ads->pauseAds(ADS_TYPE::Banner);
    ads->resumeAds(ADS_TYPE::Banner);
    EXPECT_EQ(calls.back(), "setVisible 8 false") << "one pause is still held";
    ads->resumeAds(ADS_TYPE::Banner);
    EXPECT_EQ(calls.back(), "setVisible 8 true");
    // The shown state lives in the singleton, so the banner is removed again for the tests that
    // follow.
    ads->removeAds(ADS_TYPE::Banner);
}

// Requests for the other kinds, and visibility or pauses for the interstitial, end in the manager
// without any platform call.
TEST_F(AdsBridgeTest, OnlyTheBannerAndTheInterstitialAreAskedFor)
{
    AdsManager* ads = AdsManager::getInstance();
    EXPECT_FALSE(ads->showAds(ADS_TYPE::Rect));
    EXPECT_FALSE(ads->showAds(ADS_TYPE::Crosspromo));
    ads->preloadAds(ADS_TYPE::Rect);
    ads->setVisiable(ADS_TYPE::Interstitial, true);
    ads->pauseAds(ADS_TYPE::Interstitial);
    EXPECT_TRUE(calls.empty());
    ads->preloadAds(ADS_TYPE::Banner);
    ads->setLayoutBanner(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"preLoadAds 8", "setLayout 8 3"}));
}

// The desktop's answers to an interstitial request, each a frame after the request.
TEST_F(AdsBridgeTest, DesktopInterstitialAnswersComeInALaterFrame)
{
    AdsManager* ads = AdsManager::getInstance();
    // With no answer chosen, the desktop refuses: the call returns false at once, and the failure
    // event follows one frame later.
    EXPECT_FALSE(ads->showAds(ADS_TYPE::Interstitial));
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback failed[] 4"}));

    heard.clear();
    // `None` also returns false, but no event ever follows in the five frames.
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::None);
    EXPECT_FALSE(ads->showAds(ADS_TYPE::Interstitial));
    frames(5);
    EXPECT_TRUE(heard.empty());

    DesktopAds::setInterstitialAnswer(InterstitialAnswer::Show);
    EXPECT_FALSE(DesktopAds::closeInterstitial()) << "nothing is open yet";
    EXPECT_TRUE(ads->showAds(ADS_TYPE::Interstitial));
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback expanded 4"}));
    frames(600);
    EXPECT_EQ(heard.size(), 1u) << "it stays open until it is closed";
    // Closing succeeds right away, yet the collapsed event waits for the next frame, just as the
    // expanded one did.
    EXPECT_TRUE(DesktopAds::closeInterstitial());
    EXPECT_EQ(heard.size(), 1u);
    frames(1);
    EXPECT_EQ(heard.back(), "callback collapsed 4");
    // The two refused requests reached the platform as well, so three calls are logged.
    EXPECT_EQ(calls, (std::vector<std::string>{"showAds 4", "showAds 4", "showAds 4"}));
}

// The preloaded flag follows the answer and not the request: it stays false after a failure and
// until the loaded event has come.
TEST_F(AdsBridgeTest, ADesktopPreloadIsAnsweredAsAShowIs)
{
    InterstitialAds* interstitial = InterstitialAds::getInstance();
    interstitial->preload();
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback failed[] 4"}));
    EXPECT_FALSE(interstitial->isPreloaded());

    heard.clear();
    DesktopAds::setInterstitialAnswer(InterstitialAnswer::Show);
    interstitial->preload();
    EXPECT_FALSE(interstitial->isPreloaded()) << "not before its answer";
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"callback loaded 4"}));
    EXPECT_TRUE(interstitial->isPreloaded());
}

} // namespace
