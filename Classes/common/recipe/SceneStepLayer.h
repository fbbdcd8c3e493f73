#pragma once
// What the recipe steps, the item pickers and the packing screen share: the screen's scene file loaded below the
// base, the file's own hint hand taking the place of the base's, the props that are not yet in play hidden, and
// props dragged onto their targets.

#include "components/TouchMoveComponent.h"
#include "screens/BaseStepLayer.h"

#include <functional>
#include <initializer_list>
#include <string>

class SceneStepLayer : public BaseStepLayer
{
public:
    static constexpr int kSceneZOrder = 1;

protected:
    // Base initialisation, no side buttons, `sceneFile` at z 1, its "finger" as the hint hand at `fingerZOrder`, and
    // every node of `hidden` made invisible. False when the base fails.
    bool loadStep(const std::string& sceneFile, int fingerZOrder, std::initializer_list<const char*> hidden);

    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }

    // A drag component on `prop` with the world rectangle of `target` as its only target, bring-to-top on.
    // Touch began stops the hint.
    TouchMoveComponent* dragOnto(qe::Node* prop, qe::Node* target, MoveComponentType type);
    // A drag of `prop` to `target` that, once dropped there, stops listening and calls `dropped`.
    TouchMoveComponent* dragOnto(qe::Node* prop, qe::Node* target, std::function<void()> dropped = nullptr);
};
