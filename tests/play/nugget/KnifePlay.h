#pragma once
// The cutting and sauce screens played as a child plays them, pictured beat by beat (`look`) to be looked at.

#include "play/shell_fixture.h"

#include <string>

class KnifePlay : public virtual ShellTest
{
protected:
    // The knife is held on its blade, a little above its tip.
    static inline const qe::Vec2 kGrip{0, 60};

    // One cut of the first pass: the knife pulled to the right along its line.
    void cutAcross(float reach, const std::string& beat = "", float settle = 0.4f)
    {
        qe::Vec2 grip = at("knife_1") + kGrip;
        drag(grip, grip + qe::Vec2(reach, 0), int(reach / 10), beat);
        seconds(settle);
    }
    // One cut of the second pass: the knife pulled down along its line.
    void cutDown(float reach, const std::string& beat = "")
    {
        qe::Vec2 grip = at("knife_2") + kGrip;
        drag(grip, grip - qe::Vec2(0, reach), int(reach / 10), beat);
        seconds(0.4f);
    }
    // Both passes, each cut pulled along its line, and the bowl in.
    void cutAll()
    {
        seconds(3.5f);
        cutAcross(460);
        cutAcross(380);
        cutAcross(380);
        seconds(1.3f);
        cutDown(420);
        cutDown(320);
        cutDown(320);
        seconds(1.6f);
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
