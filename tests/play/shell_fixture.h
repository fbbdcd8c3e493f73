#pragma once
// The shell played through the driver: finding nodes as the driver shows them, tapping them, and stepping until
// the game reaches a state.

#include "DriverFixture.h"

#include "FoodData.h"

#include "helpers/SoundPlayer.h"

#include "core/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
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

    // Steps one frame at a time until `done` holds for the state, at most `frames` frames; the events seen on
    // the way are kept in `events`.
    bool stepUntil(const std::function<bool(const rapidjson::Document&)>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            rapidjson::Document state = send("step 1");
            for (const auto& event : state["events"].GetArray()) {
                events.push_back(eventLine(event));
            }
            if (done(state)) {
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
    void steps(int frames)
    {
        stepUntil([](const rapidjson::Document&) { return false; }, frames);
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
        const auto& q = n["quad"];
        return {(q[0][0].GetFloat() + q[2][0].GetFloat()) / 2, (q[0][1].GetFloat() + q[2][1].GetFloat()) / 2};
    }
    void tapAt(qe::Vec2 p)
    {
        send(fmt::format("down 1 {} {}", p.x, p.y));
        steps(2);
        send(fmt::format("up 1 {} {}", p.x, p.y));
        steps(2);
    }
    void tap(const std::string& name) { tapAt(middle(name)); }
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

private:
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
