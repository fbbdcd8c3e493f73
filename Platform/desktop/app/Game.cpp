#include "app/Game.h"

#include "AppDelegate.h"
#include "PrivacyPage.h"
#include "registry/MainScene.h"
#include "systemfunction/OpenableAddress.h"

#include "audio/AudioEngine.h"
#include "core/Object.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "storage/FileUtils.h"
#include "storage/UserDefault.h"

#include <malloc.h>

namespace {
// Blocks of this size or more are mapped on their own: a 220 x 220 picture is 189 kB.
constexpr int kOwnMappingBytes = 128 * 1024;
} // namespace

void returnFreedMemory()
{
    // A fixed threshold also stops the allocator from raising it after each large free.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

void prepareFiles(const std::string& resources, const std::string& writable)
{
    qe::FileUtils* files = qe::FileUtils::getInstance();
    files->setResourceRoot(resources);
    files->setWritablePath(writable);
    // Settings read from an earlier folder are forgotten.
    qe::UserDefault::getInstance()->reload();
}

bool startGame(qe::GLView* view, bool sceneList)
{
    qe::Director* director = qe::Director::getInstance();
    view->setDesignResolutionSize(640, 960, qe::ResolutionPolicy::NoBorder);
    director->setOpenGLView(view);
    if (!director->renderer()) {
        return false;
    }
    if (sceneList) {
        MainScene::goToMainScene();
        return true;
    }
    AppDelegate().applicationDidFinishLaunching();
    // The shipped privacy page is a file address, which the opener lets through for this page only.
    setPrivacyPage(PrivacyPage::address());
    return true;
}

void enterBackground()
{
    AppDelegate().applicationDidEnterBackground();
}

void enterForeground()
{
    AppDelegate().applicationWillEnterForeground();
}

void stopGame()
{
    qe::Director* director = qe::Director::getInstance();
    director->reset();
    qe::TextureCache::getInstance()->finishPreloading();
    // Frames a scene file left in the cache hold their textures: both go with the game.
    qe::SpriteFrameCache::getInstance()->removeSpriteFrames();
    director->purgeCachedData();
    director->setOpenGLView(nullptr);
    qe::AudioEngine::getInstance()->shutdown();
    qe::AutoreleasePool::drain();
}
