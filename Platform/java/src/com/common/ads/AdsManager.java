package com.common.ads;

/**
 * The advert service. A desktop JVM has no advert network: every advert fails to load, none is shown. The native
 * methods tell the game what happened to an advert of a kind (2 cross-promotion, 4 interstitial, 8 banner, 16 rect).
 */
public class AdsManager {
    public AdsManager() {
        init();
    }

    public native void init();

    public native void onLoadedSuccess(int kind);

    public native void onLoadedFail(int kind);

    public native void onAdsOpened(int kind);

    public native void onAdsClosed(int kind);

    public native void onAdsClicked(int kind);

    /** News of the service that the game has no use for. */
    public native void onOtherEvent();

    public void preLoadAds(int kind) {
        onLoadedFail(kind);
    }

    /** Nothing can be shown: the request's load fails, as a network without an advert would answer. */
    public boolean showAds(int kind) {
        onLoadedFail(kind);
        return false;
    }

    public void setVisible(int kind, boolean visible) {}

    public boolean isPreloaded(int kind) {
        return false;
    }

    public void setLayout(int kind, int layout) {}

    public void destroy() {}
}
