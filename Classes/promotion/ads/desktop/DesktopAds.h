#pragma once
// The desktop has no advert network. An interstitial request (a preload or a show) is answered on a later
// frame as the host chooses: by default it fails to load; it can also get no answer at all, or open and stay
// open until the host closes it. No advert is drawn. Every call is also told to the platform-call listener.

enum class InterstitialAnswer
{
    Fail,
    None,
    Show,
};

class DesktopAds
{
public:
    // How later requests are answered; an interstitial already open stays open until it is closed.
    static void setInterstitialAnswer(InterstitialAnswer answer);
    // A device just started: requests fail, and nothing is loaded or open.
    static void reset();
    // Closes the interstitial that is open, on the next frame; false when none is.
    static bool closeInterstitial();
};
