#pragma once
// The tilt component with a tap on the owner as a shortcut: the tap turns the owner to the end angle, sends
// "ACCLE_ROTE_END" and switches tap and tilt off.

#include "components/AccleRoteComponent.h"

class TouchAccleRoteComponent : public DynClass<TouchAccleRoteComponent, AccleRoteComponent>
{
public:
    bool init() override;

private:
    void tapToEnd(ZRComponent* tap);
};
