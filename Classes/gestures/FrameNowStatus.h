#pragma once
// The game's own pose reader: the framework's, whose action towards a pose can leave one action kind out
// (the knife takes a pose's turn and scale while the cut moves it).

#include "poses/FrameStatus.h"

class FrameNowStatus : public FrameStatus
{
public:
    static FrameNowStatus* create(const std::string& name) { return qe::create<FrameNowStatus>(name); }

    // `excluded` names the kind to leave out: "MoveTo", "RotateTo", "ScaleTo" or "SkewTo".
    qe::FiniteTimeAction* createAction(float duration, const std::string& animation, const std::string& excluded) const;
};
