#pragma once
// A drag that swaps the owner's look while it is carried: the owner's own picture goes transparent and its
// child "moving" (if any) shows; a child "noshade" keeps its own opacity. A spring back restores the look;
// after a drop on a target the code that handles it decides.

#include "components/TouchMoveComponent.h"

class MoveHideShade : public DynClass<MoveHideShade, TouchMoveComponent>
{
public:
    bool init() override;

private:
    static constexpr float kRestoreSeconds = 0.15f;
    void hideShade();
    void showShade();
};
