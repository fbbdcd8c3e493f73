#pragma once
// The game played through the driver as a child plays it: finding nodes as the driver shows them, touching and
// dragging them, and stepping until the game reaches a state. Every screen's fixture builds on this one.

#include "DriverFixture.h"

#include "FoodData.h"

#include "helpers/JQVisibleRect.h"
#include "helpers/SoundPlayer.h"

#include "core/Geometry.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ShellTest : public DriverTest
{
protected:
    void SetUp() override
    {
        // A new run starts with the first choice still to come.
        FoodData::setIsFirst(true);
        DriverTest::SetUp();
    }

    // Runs that many frames and answers the state after them; the events seen on the way are kept in `events`.
    rapidjson::Document steps(int frames)
    {
        rapidjson::Document state = send(fmt::format("step {}", frames));
        for (const auto& event : state["events"].GetArray()) {
            heard(event);
            events.push_back(eventLine(event));
            noteChange(event);
        }
        return state;
    }
    void seconds(float s) { steps(int(s * 60 + 0.5f)); }
    // Each event as it comes, for a fixture that keeps more of it than its line.
    virtual void heard(const rapidjson::Value&) {}
    // Steps one frame at a time until `done` holds for the state, at most `frames` frames.
    bool stepUntil(const std::function<bool(const rapidjson::Document&)>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done(steps(1))) {
                return true;
            }
        }
        return false;
    }
    // Until `screen` runs and no transition is under way.
    bool reach(const std::string& screen, int frames = 900)
    {
        return stepUntil(
            [&](const rapidjson::Document& s) { return s["screen"].GetString() == screen && !s["changing"].GetBool(); },
            frames);
    }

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

    rapidjson::Document node(const std::string& name)
    {
        rapidjson::Document tree = send("tree " + name);
        rapidjson::Document out;
        out.CopyFrom(tree["node"], out.GetAllocator());
        return out;
    }
    bool shown(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return n.IsObject() && n["shown"].GetBool();
    }
    qe::Vec2 at(const std::string& name)
    {
        rapidjson::Document n = node(name);
        EXPECT_TRUE(n.IsObject()) << name;
        if (!n.IsObject()) {
            return {-1, -1};
        }
        return {n["at"][0].GetFloat(), n["at"][1].GetFloat()};
    }
    // The middle of the node's content box, where a child would aim.
    qe::Vec2 middle(const std::string& name)
    {
        rapidjson::Document n = node(name);
        EXPECT_TRUE(n.IsObject()) << name;
        if (!n.IsObject()) {
            return {-1, -1};
        }
        const auto& q = n["quad"];
        return {(q[0][0].GetFloat() + q[2][0].GetFloat()) / 2, (q[0][1].GetFloat() + q[2][1].GetFloat()) / 2};
    }
    // A point of the 640 x 960 design where the screen shows it: in a window of another shape the game centres
    // its design.
    static qe::Vec2 design(qe::Vec2 p) { return p + JQVisibleRect::getDesignOffset(); }
    static qe::Vec2 design(float x, float y) { return design(qe::Vec2(x, y)); }

    // The picture the node shows, empty when it has none.
    std::string picture(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return n.IsObject() && n.HasMember("picture") ? n["picture"].GetString() : "";
    }

    void down(qe::Vec2 p, int finger = 1)
    {
        lastTouch = p;
        send(fmt::format("down {} {} {}", finger, p.x, p.y));
    }
    void move(qe::Vec2 p, int finger = 1)
    {
        lastTouch = p;
        send(fmt::format("move {} {} {}", finger, p.x, p.y));
    }
    void up(qe::Vec2 p, int finger = 1) { send(fmt::format("up {} {} {}", finger, p.x, p.y)); }
    void tapAt(qe::Vec2 p)
    {
        down(p);
        steps(2);
        up(p);
        steps(2);
    }
    void tap(const std::string& name) { tapAt(middle(name)); }
    // A finger already down carried to `to` in even steps, one move a frame, as a hand moves; pictured halfway as
    // `beat`.
    void glide(qe::Vec2 from, qe::Vec2 to, int moves, int finger = 1, const std::string& beat = "")
    {
        for (int i = 1; i <= moves; ++i) {
            move(from + (to - from) * (float(i) / float(moves)), finger);
            steps(1);
            if (i == moves / 2 && !beat.empty()) {
                look(beat);
            }
        }
    }
    // A finger that presses at `from`, glides to `to` and lifts; pictured halfway as `beat`.
    void drag(qe::Vec2 from, qe::Vec2 to, int moves = 12, const std::string& beat = "")
    {
        down(from);
        steps(1);
        glide(from, to, moves, 1, beat);
        up(to);
        steps(1);
    }
    // The finger, already down, goes round `centre` for that long, one move a frame; pictured halfway as `beat`.
    void circle(qe::Vec2 centre, float radius, float secondsOfCircling, const std::string& beat = "")
    {
        int frames = int(secondsOfCircling * 60);
        for (int i = 0; i < frames; ++i) {
            float a = float(i) * 0.3f;
            move(centre + qe::Vec2(radius * std::cos(a), radius * std::sin(a)));
            steps(1);
            if (i == frames / 2 && !beat.empty()) {
                look(beat);
            }
        }
    }
    qe::Vec2 lastTouch{0, 0};

    // From launch through the loading screen to the home screen, whose play button leads to the dish choice.
    void playFromLaunchToTheChoice()
    {
        ASSERT_TRUE(reach("HomeLayer"));
        ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("btn_play"); }, 400));
        seconds(1.0f);
        look("home");
        tap("btn_play");
        ASSERT_TRUE(reach("ChooseLayer", 600));
    }
    // On the dish choice, once it has come: opens the box, lets the dishes come out (pictured as `dish`-choice)
    // and picks the dish.
    void chooseDish(const std::string& dish)
    {
        seconds(2.0f);
        tap("box");
        seconds(3.0f);
        look(dish + "-choice");
        tap(dish);
    }
    // Drags the screen's list ("listview"), held still before the release so that it does not coast, until the
    // item is well inside it; then taps it.
    void pickListed(const std::string& name)
    {
        for (int tries = 0; tries < 8; ++tries) {
            float off = middle(name).x - middle("listview").x;
            if (std::abs(off) < 220) {
                break;
            }
            qe::Vec2 from = middle("listview");
            float shift = std::clamp(off, -250.0f, 250.0f);
            down(from);
            steps(1);
            glide(from, from - qe::Vec2(shift, 0), 10);
            steps(10);
            up(from - qe::Vec2(shift, 0));
            seconds(0.8f);
        }
        tap(name);
    }
    std::string textOf(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return n.IsObject() && n.HasMember("text") ? n["text"].GetString() : "";
    }
    std::vector<std::string> loops()
    {
        rapidjson::Document stats = send("stats");
        std::vector<std::string> files;
        for (const auto& file : stats["loops"].GetArray()) {
            files.push_back(file.GetString());
        }
        return files;
    }
    // The events of a kind seen so far, each as a line "type name-or-file-or-call".
    std::vector<std::string> seen(const std::string& type) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : events) {
            if (line.rfind(type + " ", 0) == 0) {
                lines.push_back(line.substr(type.size() + 1));
            }
        }
        return lines;
    }
    bool saw(const std::string& line) const { return std::find(events.begin(), events.end(), line) != events.end(); }
    std::vector<std::string> events;
    // The screen changes seen so far, each as its "screen" event line less the type, followed by "physics" and
    // "pushed" where they hold, and led by "interlude," when the advert interlude asked for an advert after the
    // change before.
    std::vector<std::string> changes;

private:
    void noteChange(const rapidjson::Value& event)
    {
        const std::string& line = events.back();
        if (line == "platform showAds 4") {
            interludeSince = true;
        }
        if (line.rfind("screen ", 0) != 0) {
            return;
        }
        std::string change = (interludeSince ? "interlude, " : "") + line.substr(7);
        change += event["physics"].GetBool() ? " physics" : "";
        change += event["pushed"].GetBool() ? " pushed" : "";
        changes.push_back(change);
        interludeSince = false;
    }
    bool interludeSince = false;

    static std::string eventLine(const rapidjson::Value& event)
    {
        std::string type = event["type"].GetString();
        if (type == "screen") {
            std::string how = event["transition"].GetString();
            return fmt::format("screen {} {} {:.1f}{}", event["name"].GetString(), how, event["seconds"].GetFloat(),
                               how == "fade" ? fmt::format(" {},{},{}", event["color"][0].GetInt(),
                                                           event["color"][1].GetInt(), event["color"][2].GetInt())
                                             : "");
        }
        if (type == "platform") {
            std::string line = "platform " + std::string(event["call"].GetString());
            for (const auto& arg : event["args"].GetArray()) {
                line += " " + (arg.IsString()  ? std::string(arg.GetString())
                               : arg.IsInt64() ? std::to_string(arg.GetInt64())
                                               : std::string("?"));
            }
            return line;
        }
        if (event.HasMember("file")) {
            return type + " " + event["file"].GetString();
        }
        return type;
    }
};
