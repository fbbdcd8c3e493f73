#pragma once
// Plays the game in process through the driver, as acceptance scripts do through quillaby-drive.

#include "dialog/KeyBackEvent.h"
#include "drive/Driver.h"
#include "helpers/SoundPlayer.h"

#include "core/Object.h"
#include "scene/Director.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <string>

class DriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The director and the game's singletons live for the whole run; what they hold is not the test's.
        qe::Director::getInstance();
        KeyBackEvent::getInstance();
        SoundPlayer::getInstance();
        objectsBefore = qe::Object::liveCount();
        std::string error;
        ASSERT_TRUE(driver.launch(options(), error)) << error;
    }
    // Shutting down lets go of every counted object the game made.
    void TearDown() override
    {
        driver.shutdown();
        EXPECT_EQ(qe::Object::liveCount(), objectsBefore);
    }

    // The options the game is launched with; the resources come from the test's environment.
    virtual DriveOptions options() const { return {}; }

    // Sends one command and parses its answer, which must be one JSON object with "ok".
    rapidjson::Document send(const std::string& line)
    {
        std::string answer = driver.run(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
        rapidjson::Document json;
        json.Parse(answer.c_str());
        EXPECT_FALSE(json.HasParseError()) << line << " -> " << answer;
        EXPECT_TRUE(json.IsObject() && json.HasMember("ok") && json["ok"].IsBool()) << line << " -> " << answer;
        return json;
    }

    // Pictures the present frame as NNN-`beat` into a folder of this test's own, quillaby-shots/SUITE.TEST/ under
    // the temporary folder: tests run side by side, and the number keeps the pictures in the order they were taken.
    void look(const std::string& beat)
    {
        if (!picturing) {
            return;
        }
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillaby-shots" / folder;
        std::filesystem::create_directories(dir);
        const std::string file = fmt::format("{:03}-{}.png", ++beatsPictured, beat);
        EXPECT_TRUE(send("shot " + (dir / file).string())["ok"].GetBool()) << beat;
    }

    Driver driver;
    int objectsBefore = 0;
    // A picture draws a whole frame at the window's size, which a large window makes slow.
    bool picturing = true;
    int beatsPictured = 0;
};
