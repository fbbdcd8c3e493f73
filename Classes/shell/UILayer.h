#pragma once
// The in-game menu overlay over the dish choice and the nugget and corn steps: its home button asks "Are you sure
// you want to start over?" and yes goes straight home, leaving no interlude pending.
//
//     addChild(UILayer::create(), UILayer::kZOrder);

#include "screens/BaseStepLayer.h"

class UILayer : public DynClass<UILayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "UILayer.stg";
    static constexpr int kZOrder = 30;

    bool init();
    void touchEnd(qe::Widget* widget) override;
    void returnHome();
    const char* className() const override { return "UILayer"; }

private:
    void confirmStartOver();
};
