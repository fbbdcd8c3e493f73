#pragma once
// A seeded monkey let loose on the game through the driver, and what must hold after it: nothing crashed, no
// number in the scene is NaN, and the game is never stuck. Left alone for half a minute with any advert closed it
// takes input again, and the screen it was left on can still be finished.

#include "play/monkey/LunchRoad.h"
#include "play/monkey/Monkey.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

// A number from the environment, for a longer or another run.
inline int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class MonkeyPlay : public LunchRoad
{
protected:
    // Lets a monkey of that seed loose for that many events, the scene's numbers looked at now and then. When the
    // monkey quits the game, `reopen` (when given) starts it again, as a child opens the app again, and the monkey
    // goes on; without it the monkey stops there. The events sent.
    long letLoose(unsigned seed, long events, const std::function<void()>& reopen = {})
    {
        Monkey monkey(seed, {float(options().width), float(options().height)},
                      [this](const std::string& line) { monkeySends(line); });
        long looked = 0;
        while (monkey.events() < events) {
            if (ended) {
                if (!reopen) {
                    break;
                }
                relaunch();
                reopen();
            }
            monkey.act();
            if (monkey.events() - looked >= kTreeCheckEvery) {
                looked = monkey.events();
                expectFiniteTree(fmt::format("after {} events", looked));
            }
        }
        if (!ended) {
            monkey.letGo();
        }
        return monkey.events();
    }

    // Any advert closed, adverts failing and permissions granted again, then half a minute without a touch: the
    // numbers are finite and input is on.
    void leaveAlone()
    {
        send("ads close");
        send("ads fail");
        send("permission grant");
        steps(kLeftAloneFrames);
        expectFiniteTree("left alone");
        EXPECT_TRUE(send("step 1")["input"].GetBool())
            << "input still off half a minute after the monkey, on " << screenNow();
    }

    // The first number in the tree that is not finite, as the path to it; empty when all are.
    static std::string notFinite(const rapidjson::Value& value, const std::string& path)
    {
        if (value.IsNumber()) {
            return std::isfinite(value.GetDouble()) ? "" : path;
        }
        if (value.IsArray()) {
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                std::string found = notFinite(value[i], path + "[" + std::to_string(i) + "]");
                if (!found.empty()) {
                    return found;
                }
            }
        }
        if (value.IsObject()) {
            const std::string here =
                value.HasMember("name") && value["name"].IsString() ? path + "/" + value["name"].GetString() : path;
            for (const auto& member : value.GetObject()) {
                std::string found = notFinite(member.value, here + "." + member.name.GetString());
                if (!found.empty()) {
                    return found;
                }
            }
        }
        return "";
    }

    // Everything the notes of the legs played said, a line each.
    std::string allNotes() const
    {
        std::string all;
        for (const std::string& note : notes) {
            all += note + "\n";
        }
        return all;
    }

    // The game shut down and launched again in this process, as after the app was closed.
    void relaunch()
    {
        driver.shutdown();
        std::string error;
        ASSERT_TRUE(driver.launch(options(), error)) << error;
        ended = false;
        ++relaunches;
    }
    int relaunches = 0;

private:
    static constexpr int kTreeCheckEvery = 200;
    static constexpr int kLeftAloneFrames = 30 * 60;

    // What the monkey sends must be well formed; only closing an advert may find none open.
    void monkeySends(const std::string& line)
    {
        rapidjson::Document answer = send(line);
        if (line != "ads close") {
            EXPECT_TRUE(answer["ok"].GetBool()) << line;
        }
        if (answer.HasMember("ended")) {
            ended = answer["ended"].GetBool();
        }
    }
    void expectFiniteTree(const std::string& when)
    {
        rapidjson::Document tree = send("tree");
        EXPECT_EQ(notFinite(tree, ""), "") << when << " on " << screenNow();
    }
};
