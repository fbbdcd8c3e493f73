#pragma once
// The cutting and sauce screens played as a child plays them, pictured beat by beat (`look`) to be looked at.

#include "play/corn/CornPlay.h"

#include <filesystem>
#include <string>

class KnifePlay : public CornPlay
{
protected:
    // A finger that presses at `from` and moves to `to` in even steps, one a frame; pictured halfway as `beat`.
    void pull(qe::Vec2 from, qe::Vec2 to, int moves, const std::string& beat = "")
    {
        send(fmt::format("down 1 {} {}", from.x, from.y));
        steps(1);
        for (int i = 1; i <= moves; ++i) {
            qe::Vec2 p = from + (to - from) * (float(i) / float(moves));
            send(fmt::format("move 1 {} {}", p.x, p.y));
            steps(1);
            if (i == moves / 2 && !beat.empty()) {
                look(beat);
            }
        }
        send(fmt::format("up 1 {} {}", to.x, to.y));
        steps(1);
    }

    float rotation(const std::string& name) { return node(name)["rotation"].GetFloat(); }
    int opacity(const std::string& name) { return node(name)["opacity"].GetInt(); }
    int count(const std::string& line) const
    {
        int n = 0;
        for (const std::string& event : events) {
            n += event == line ? 1 : 0;
        }
        return n;
    }
};
