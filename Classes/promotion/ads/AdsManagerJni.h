#pragma once
// The native-call bridge to the platform side's advert service. Calls go out by kind number; the platform
// side's events come back through the static `on...` entries, on the game's main thread, and reach the kind's
// callbacks and delegate. Each back end (android/, desktop/) gives the calls; the events are shared.

class AdsManagerJni
{
public:
    // Made on the first call that needs it; lives for the whole run.
    static AdsManagerJni* instance();

    // Android only: binds to the platform side's advert object; false, with a log line, when it cannot. Defined
    // for the native-call types by that back end, the one place that sees their header.
    template <class Env, class Object> bool init(Env* env, Object object);

    void preLoadAds(int kind);
    // True only when the platform side answered that it shows the advert.
    bool showAds(int kind);
    void setVisible(int kind, bool visible);
    bool isPreloaded(int kind);
    void setLayout(int kind, int layout);
    void destroy();
    bool isAutoShow(int /*kind*/) const { return false; }
    void remove(int /*kind*/) {}

    // The platform side's events. Only the interstitial (4) and the banner (8) are heard; other kinds are ignored.
    static void onLoadedSuccess(int kind);
    static void onLoadedFail(int kind);
    static void onAdsOpened(int kind);
    static void onAdsClosed(int kind);
    static void onAdsClicked(int kind);

private:
    AdsManagerJni() = default;
};
