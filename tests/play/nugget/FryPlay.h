#pragma once
// The egg wash, batter and frying screens played as a child plays them: drags, stirring circles, rubbing and the
// wild sweeps of a spoon that no one holds still. Every beat can be pictured (`look`) to be looked at.

#include "play/shell_fixture.h"

#include <string>

// Points of the 640 x 960 design on the egg wash and batter screens: where the bowl takes what is dropped, and the
// middle of the circle the spoon is stirred round.
namespace fry {
inline const qe::Vec2 kBowl{231, 237};
inline const qe::Vec2 kStirring{280, 335};
} // namespace fry

class FryPlay : public virtual ShellTest
{
protected:
    // A finger that comes to rest: one last move too small to count as moving, then nothing.
    void rest()
    {
        move(lastTouch + qe::Vec2(1, 0));
        steps(1);
    }

    // Presses at `grip`, glides to `centre` and stirs round it; lifts at the end.
    void stir(qe::Vec2 grip, qe::Vec2 centre, float radius, float secondsOfStirring, const std::string& beat = "")
    {
        down(grip);
        steps(1);
        circle(centre, radius, secondsOfStirring, beat);
        up(centre);
        steps(1);
    }
    // Sweeps far past every edge of the screen and back, a jump of hundreds of points a frame, as a finger that
    // slips and flails does.
    void flail(int frames)
    {
        const qe::Vec2 corners[] = {{-300, -300}, {900, 1200}, {900, -300}, {-300, 1200}, {320, 480}, {700, 100}};
        for (int i = 0; i < frames; ++i) {
            move(corners[i % 6]);
            steps(1);
        }
    }
};
