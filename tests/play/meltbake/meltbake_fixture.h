#pragma once
// Plays the cheese-and-potato module with real touches through the driver: a finger taps, drags, rubs and
// lifts as a child would, time passes in frames, and what the game reported is kept (screen changes, looping
// effects started, resources it could not find).

#include "play/DriverFixture.h"

#include "meltbakeFoodData.h"

#include "core/Geometry.h"
#include "render/SpriteFrameCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

class MeltbakePlay : public DriverTest
{
protected:
    static constexpr const char* kStove = "sound/scene/stove_loop.mp3";

    void TearDown() override
    {
        // The store keeps the drink for a screen that play never opens, until the next decoration screen.
        meltbakeFoodData::clearDecoration();
        // The potato chunks stay in the frame cache for the run, as step 1's scene file asks.
        for (int i = 1; i <= 3; ++i) {
            qe::SpriteFrameCache::getInstance()->removeSpriteFrameByName(
                fmt::format("meltbake/PNG/1-2/patetos_little{}.png", i));
        }
        DriverTest::TearDown();
    }

    rapidjson::Document step(int frames)
    {
        rapidjson::Document state = send(fmt::format("step {}", frames));
        for (const rapidjson::Value& e : state["events"].GetArray()) {
            std::string type = e["type"].GetString();
            if (type == "missing") {
                missing.push_back(e["file"].GetString());
            } else if (type == "screen") {
                screens.push_back(e["name"].GetString());
            } else if (type == "effect" && e["loop"].GetBool()) {
                loopsStarted.push_back(e["file"].GetString());
            }
        }
        return state;
    }
    void seconds(float s) { step(int(std::lround(s * 60))); }
    std::string screen() { return step(1)["screen"].GetString(); }
    // Steps until the named screen runs with its transition over, at most `limit` seconds.
    bool waitFor(const std::string& name, float limit)
    {
        for (int i = 0; i < int(limit * 10); ++i) {
            rapidjson::Document state = step(6);
            if (state["screen"].GetString() == name && !state["changing"].GetBool()) {
                return true;
            }
        }
        return false;
    }

    struct Seen
    {
        bool found = false;
        bool visible = false;
        qe::Vec2 at{0, 0};
        qe::Vec2 lowerLeft{0, 0};
        qe::Vec2 scale{1, 1};
        float rotation = 0;
        int opacity = 255;
    };
    Seen seen(const std::string& name)
    {
        rapidjson::Document tree = send("tree " + name);
        Seen s;
        const rapidjson::Value& n = tree["node"];
        if (!n.IsObject()) {
            return s;
        }
        s.found = true;
        s.visible = n["shown"].GetBool();
        s.at = {n["at"][0].GetFloat(), n["at"][1].GetFloat()};
        s.lowerLeft = {n["quad"][0][0].GetFloat(), n["quad"][0][1].GetFloat()};
        s.scale = {n["scale"][0].GetFloat(), n["scale"][1].GetFloat()};
        s.rotation = n["rotation"].GetFloat();
        s.opacity = n["opacity"].GetInt();
        return s;
    }
    qe::Vec2 at(const std::string& name) { return seen(name).at; }

    void down(qe::Vec2 p, int finger = 1) { send(fmt::format("down {} {} {}", finger, p.x, p.y)); }
    void move(qe::Vec2 p, int finger = 1) { send(fmt::format("move {} {} {}", finger, p.x, p.y)); }
    void up(qe::Vec2 p, int finger = 1) { send(fmt::format("up {} {} {}", finger, p.x, p.y)); }
    void tap(qe::Vec2 p)
    {
        down(p);
        step(3);
        up(p);
        step(2);
    }
    // One move a frame along the straight line.
    void glide(qe::Vec2 from, qe::Vec2 to, int frames, int finger = 1)
    {
        for (int i = 1; i <= frames; ++i) {
            move(from + (to - from) * (float(i) / float(frames)), finger);
            step(1);
        }
    }
    void drag(qe::Vec2 from, qe::Vec2 to, int frames = 30)
    {
        down(from);
        step(1);
        glide(from, to, frames);
        up(to);
        step(2);
    }
    // Circles of `radius` round `centre`, one move a frame, after gliding there from `from`.
    void rub(qe::Vec2 from, qe::Vec2 centre, float radius, float secondsOfRubbing)
    {
        down(from);
        step(1);
        glide(from, centre, 20);
        int frames = int(secondsOfRubbing * 60);
        for (int i = 0; i < frames; ++i) {
            float a = float(i) * 0.25f;
            move(centre + qe::Vec2(radius * std::cos(a), radius * 0.8f * std::sin(a)));
            step(1);
        }
        up(centre);
        step(2);
    }
    bool stoveLooping()
    {
        rapidjson::Document stats = send("stats");
        for (const rapidjson::Value& file : stats["loops"].GetArray()) {
            if (std::string(file.GetString()) == kStove) {
                return true;
            }
        }
        return false;
    }
    int loopStarts(const std::string& file) const
    {
        return int(std::count(loopsStarted.begin(), loopsStarted.end(), file));
    }
    template <class T> T* running() const
    {
        qe::Scene* scene = qe::Director::getInstance()->runningScene();
        for (const qe::Ref<qe::Node>& child : scene->children()) {
            if (auto* layer = dynamic_cast<T*>(child.get())) {
                return layer;
            }
        }
        return nullptr;
    }

    std::vector<std::string> missing;
    std::vector<std::string> screens;
    std::vector<std::string> loopsStarted;
};
