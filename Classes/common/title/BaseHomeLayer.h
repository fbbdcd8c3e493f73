#pragma once
// The base of a title screen: "btn_more" opens the more-games page, "btn_play" plays, "btn_privacy" opens the
// privacy page and the back key asks before quitting. Play builds the screen registered under the next layer
// name, behind the advert interlude that the subclass's `showAdsCallBack` puts up. No side buttons slide in.

#include "screens/BaseStepLayer.h"

#include <string>

class BaseHomeLayer : public BaseStepLayer
{
public:
    static constexpr float kChangeSeconds = 0.8f;
    static constexpr float kQuitDelay = 0.5f;

    void touchEnd(qe::Widget* widget) override;
    // Opens the exit question; the key counts as handled.
    bool onBack() override;
    // The subclass's reaction to play: it puts up the interlude, which later runs the play continuation.
    virtual void showAdsCallBack() = 0;
    // Stores the play continuation as the interlude's completion, then calls `showAdsCallBack`.
    virtual void playClick();

protected:
    BaseHomeLayer() { sideBtns.clear(); }

    std::string nextLayerName;
    std::string startSound = "sound/start.mp3";
    std::string privacyLink;

private:
    void playContinuation();
    void showExitQuestion();
    static void quit();
};
