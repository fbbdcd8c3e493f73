/*
 * Loads a screen's scene file into the base layer and makes its props draggable. `loadStep` comes
 * first, because it sets `studioLayer`, which `node` reads without a test. The drag listeners hide
 * the current hint hand through `stopPrompt`, and the overload taking `dropped` builds on the
 * other one.
 */
#include "recipe/SceneStepLayer.h"

#include "helpers/PlinthHelper.h"
#include "shapes/ZRRect.h"

#include "core/Log.h"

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
        // Only a hand directly under this layer, such as the one `BaseStepLayer::init` makes, is
        // taken out. When the file has no "finger", that hand stays in use.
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

TouchMoveComponent* SceneStepLayer::dragOnto(qe::Node* prop, qe::Node* target, MoveComponentType type)
{
    auto* drag = TouchMoveComponent::create();
    if (!drag) {
        return nullptr;
    }
    prop->addComponent(drag);
    drag->setMoveType(type);
    // The rectangle is measured once, here, so `target` should already stand in its final place.
    drag->setTarget(ZRRect::create(PlinthHelper::getNodeRectInWorld(target)));
    drag->setBrintTop(true);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    return drag;
}

TouchMoveComponent* SceneStepLayer::dragOnto(qe::Node* prop, qe::Node* target, std::function<void()> dropped)
{
    TouchMoveComponent* drag = dragOnto(prop, target, MoveComponentType::DragToTarget);
    if (drag) {
        drag->addListners(ComponentTouchEnd, [dropped = std::move(dropped)](ZRComponent* component, OperateListner*) {
            qe::log("ComponentTouchEnd");
            // Disabled before `dropped` runs, so that a callback which enables the component again
            // has the last word.
            component->setEnabled(false);
            if (dropped) {
                dropped();
            }
        });
    }
    return drag;
}
