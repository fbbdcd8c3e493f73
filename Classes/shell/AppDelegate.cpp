/*
 * Prepares the engine at launch and then performs the first screen change; later it pauses and
 * resumes the director and the music together. The launch order matters: the view, frame interval,
 * visible area, search paths and album texts are set before the change named "Launch", so whatever
 * that starts finds them in place.
 */
#include "AppDelegate.h"

#include "ScreenChanges.h"

#include "adloading/WallClock.h"
#include "helpers/JQVisibleRect.h"
#include "helpers/SoundPlayer.h"
#include "systemfunction/QMSystemFunction.h"
#include "title/AblumLayer.h"

#include "scene/Director.h"
#include "scene/GLView.h"
#include "storage/FileUtils.h"

#include <cstdlib>

namespace {

constexpr float kFrameInterval = 1.0f / 60;
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

} // namespace

bool AppDelegate::applicationDidFinishLaunching()
{
    // The host's clock, so that a replayed run draws the same tips.
    std::srand(static_cast<unsigned>(WallClock::now().seconds));
    qe::Director* director = qe::Director::getInstance();
    // A view the host has installed is kept. With no view and an empty maker, the launch goes on
    // without creating one.
    if (!director->openGLView() && makeView_) {
        director->setOpenGLView(makeView_("Quillaby", glContextAttrs()));
    }
    director->setAnimationInterval(kFrameInterval);
    JQVisibleRect::setupVisibleRect(kDesignWidth, kDesignHeight);
    qe::FileUtils::getInstance()->setSearchPaths({"stagedeck/", "ios/", "android/"});
    QMSystemFunction().cacheMoreGame();
    AblumLayer::mailTitle = "Quill Fare";
    AblumLayer::mailcontent = "It\u2019s time to back to school, Let\u2019s prepare the best quillaby fare box ever.";
    ScreenChanges::perform("Launch");
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    qe::Director::getInstance()->pause();
    SoundPlayer::getInstance()->pauseBackGroundMusic();
}

void AppDelegate::applicationWillEnterForeground()
{
    qe::Director::getInstance()->resume();
    SoundPlayer::getInstance()->resumeBackGroundMusic();
}
