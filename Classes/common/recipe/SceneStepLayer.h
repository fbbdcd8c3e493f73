#pragma once
// What the recipe steps and the item pickers share in building: the screen's scene file loaded below the base,
// the file's own hint hand taking the place of the base's, and the props that are not yet in play hidden.

#include "screens/BaseStepLayer.h"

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
};
