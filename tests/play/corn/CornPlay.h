#pragma once
// The corn screens played as a child plays them: by touching and dragging what is on screen. Every beat can be
// pictured (`look`) to be looked at.

#include "play/shell_fixture.h"

#include "scene/Director.h"
#include "scene/Scene.h"

#include <filesystem>
#include <string>

class CornPlay : public ShellTest
{
protected:
    void seconds(float s) { steps(int(s * 60 + 0.5f)); }

    // The running screen of that class, or null once another runs.
    template <class Screen> Screen* running() const
    {
        for (const auto& child : qe::Director::getInstance()->runningScene()->children()) {
            if (auto* screen = dynamic_cast<Screen*>(child.get())) {
                return screen;
            }
        }
        return nullptr;
    }

    // A finger carried in even steps, one move a frame, as a hand moves.
    void drag(qe::Vec2 from, qe::Vec2 to, int moves = 12)
    {
        send(fmt::format("down 1 {} {}", from.x, from.y));
        steps(1);
        for (int i = 1; i <= moves; ++i) {
            qe::Vec2 p = from + (to - from) * (float(i) / float(moves));
            send(fmt::format("move 1 {} {}", p.x, p.y));
            steps(1);
        }
        send(fmt::format("up 1 {} {}", to.x, to.y));
        steps(1);
    }
};
