/*
 * Builds its screen from one stage file, starts the sound tied to the "particle" node, and lists a
 * factory by name.
 */
#include "meltbakeparticleLayer.h"

#include "registry/MainScene.h"

namespace {
const RegistHelp listed("meltbakeparticleLayer", [] { return meltbakeparticleLayer::create(); });
} // namespace

bool meltbakeparticleLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    studioLayer->playNodeSound("particle");
    return true;
}
