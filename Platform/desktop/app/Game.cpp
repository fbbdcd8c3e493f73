#include "app/Game.h"

#include "registry/MainScene.h"

#include "audio/AudioEngine.h"
#include "core/Object.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "storage/FileUtils.h"

void prepareFiles(const std::string& resources, const std::string& writable)
{
    qe::FileUtils* files = qe::FileUtils::getInstance();
    files->setResourceRoot(resources);
    files->setWritablePath(writable);
}

bool startGame(qe::GLView* view, bool sceneList)
{
    qe::Director* director = qe::Director::getInstance();
    view->setDesignResolutionSize(640, 960, qe::ResolutionPolicy::NoBorder);
    director->setOpenGLView(view);
    if (!director->renderer()) {
        return false;
    }
    // Until the game's own start-up arrives, the developer list of screens is what starts.
    MainScene::goToMainScene();
    return true;
}

void enterBackground()
{
    qe::Director::getInstance()->pause();
    qe::AudioEngine::getInstance()->pauseMusic();
}

void enterForeground()
{
    qe::Director::getInstance()->resume();
    qe::AudioEngine::getInstance()->resumeMusic();
}

void stopGame()
{
    qe::Director* director = qe::Director::getInstance();
    director->reset();
    director->purgeCachedData();
    director->setOpenGLView(nullptr);
    qe::AudioEngine::getInstance()->shutdown();
    qe::AutoreleasePool::drain();
}
