#include "scene/Scene.h"

#include "scene/Director.h"

namespace qe {

Scene::Scene() = default;
Scene::~Scene() = default;

Scene* Scene::create()
{
    return qe::create<Scene>();
}

Scene* Scene::createWithPhysics()
{
    Scene* scene = qe::create<Scene>();
    if (scene) {
        scene->initWithPhysics();
    }
    return scene;
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->visibleSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool Scene::initWithPhysics()
{
    physics_ = true;
    return true;
}

void Scene::stepPhysics(float dt) {}

} // namespace qe
