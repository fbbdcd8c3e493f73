#pragma once
// A screen that only shows a particle effect with its sound; listed by name, not reached in play.

#include "screens/BaseStepLayer.h"

class meltbakeparticleLayer : public DynClass<meltbakeparticleLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/particleLayer.stg";

    bool init();
    const char* className() const override { return "meltbakeparticleLayer"; }
};
