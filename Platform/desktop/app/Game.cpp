#include "app/Game.h"

#include "audio/AudioEngine.h"
#include "core/Object.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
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
    director->runWithScene(qe::Scene::create());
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
    director->setOpenGLView(nullptr);
    qe::AudioEngine::getInstance()->shutdown();
    qe::AutoreleasePool::drain();
}
