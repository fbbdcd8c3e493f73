#pragma once
// The zip bag screens played as a child plays them: dropping props on the bag, holding the pepper shaker, pulling
// the zip, and mixing by dragging the bag to and fro or by shaking the device, one accelerometer sample a frame.

#include "play/nugget/KnifePlay.h"

#include <functional>
#include <string>

class BagPlay : public KnifePlay
{
protected:
    using EachFrame = std::function<void(int)>;

    void hold(const std::string& name, float s)
    {
        qe::Vec2 p = middle(name);
        down(p);
        seconds(s);
        up(p);
        steps(1);
    }

    // The slider pulled from where it stands to well past the end of the zip.
    void zip()
    {
        qe::Vec2 from = at("bag_btn");
        drag(from, from + qe::Vec2(360, 0), 30, "bag-zipping");
    }

    // The finger goes down on the bag and sways it left and right, `moves` moves, one a frame; `each` hears the
    // number of moves made so far. The finger stays down when `lift` is false.
    void sway(int moves, const EachFrame& each = {}, bool lift = true)
    {
        qe::Vec2 centre = at("bag_bg");
        down(centre);
        steps(1);
        qe::Vec2 p = centre;
        for (int i = 1; i <= moves; ++i) {
            p = centre + qe::Vec2((i / 8) % 2 == 0 ? float(i % 8) * 8 - 32 : 32 - float(i % 8) * 8, 0);
            move(p);
            steps(1);
            if (each) {
                each(i);
            }
        }
        if (lift) {
            up(p);
            steps(1);
        }
    }

    // Samples that swing from one side to the other each frame, each far enough from the last to be a shake; z
    // trembles, as a real sample's does, or the filter would drop it.
    void shake(int samples, const EachFrame& each = {})
    {
        for (int i = 1; i <= samples; ++i) {
            side = -side;
            send(fmt::format("tilt {} {} {}", 0.6f * side, 0.25f * side, -0.8f + 0.01f * side));
            steps(1);
            if (each) {
                each(i);
            }
        }
    }

    float side = 1;

    qe::Vec2 position(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return {n["position"][0].GetFloat(), n["position"][1].GetFloat()};
    }
};
