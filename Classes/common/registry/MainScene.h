#pragma once
// The developer scene list: every screen that registered itself with RegistHelp, one button each, opened in a
// physics scene with all debug drawing. Nothing in play opens it; the window program's --scene-list does.

#include "scene/Layer.h"

#include <functional>
#include <map>
#include <string>

namespace qe {
class Scene;
}

class MainScene : public qe::Layer
{
public:
    using SceneCreate = std::function<qe::Layer*()>;

    // Name -> factory of every listed screen, in name order; null until the first entry.
    static std::map<std::string, SceneCreate>* sceneCreates;
    // Lists a screen; the first entry of a name wins and an empty factory is ignored.
    static void registScene(const std::string& name, SceneCreate factory);

    static MainScene* create();
    // A scene holding a new list (empty when the list cannot be made).
    static qe::Scene* createScene();
    // Opens the list: as the first scene when none runs, else in place of the root scene. The first call also
    // installs the check that keeps a "MainScene" button on every scene.
    static void goToMainScene();
    // Adds the "MainScene" button to the running scene unless it has one.
    static void createMainSceneBtn();

    bool init();
    const char* className() const override { return "MainScene"; }

private:
    void openScreen(const std::string& name);
};

// Enters a screen into the developer list from a static initialiser.
class RegistHelp
{
public:
    RegistHelp(const std::string& name, MainScene::SceneCreate factory);
};

// Keeps the "MainScene" button on whatever scene runs: first 0.7 s after it is made, then every frame.
class CheckMainBtn
{
public:
    static CheckMainBtn* getInstance();

private:
    CheckMainBtn() = default;
    void keepScheduled();
};
