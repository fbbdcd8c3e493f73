#include "recipe/SceneStepLayer.h"

bool SceneStepLayer::loadStep(const std::string& sceneFile, int fingerZOrder, std::initializer_list<const char*> hidden)
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    // Recipe screens bring their buttons themselves, or the menu overlay does.
    sideBtns.clear();
    studioLayer = StudioLayer::create(sceneFile);
    addChild(studioLayer, kSceneZOrder);
    if (qe::Node* finger = node("finger")) {
        if (fingerPrompt && fingerPrompt->parent() == this) {
            fingerPrompt->removeFromParent();
        }
        fingerPrompt = finger;
        finger->setLocalZOrder(fingerZOrder);
    }
    for (const char* name : hidden) {
        if (qe::Node* prop = node(name)) {
            prop->setVisible(false);
        }
    }
    return true;
}
