#include "registry/MainScene.h"

std::map<std::string, MainScene::SceneCreate>* MainScene::sceneCreates = nullptr;

void MainScene::registScene(const std::string& name, SceneCreate factory)
{
    if (!factory) {
        return;
    }
    // Made on first use: the registering static initialisers run in any order.
    if (!sceneCreates) {
        sceneCreates = new std::map<std::string, SceneCreate>();
    }
    sceneCreates->emplace(name, std::move(factory));
}

RegistHelp::RegistHelp(const std::string& name, MainScene::SceneCreate factory)
{
    if (factory) {
        MainScene::registScene(name, std::move(factory));
    }
}
