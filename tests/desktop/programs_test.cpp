// The desktop programs as a user or a script starts them.

#include "desktop/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string window = std::string(QUILLABY_PROGRAMS) + "/quillaby";
const std::string drive = std::string(QUILLABY_PROGRAMS) + "/quillaby-drive";

TEST(WindowProgram, HelpListsTheOptions)
{
    Outcome help = run(window + " --help 2>&1");
    EXPECT_EQ(help.status, 0);
    std::string all;
    for (const std::string& line : help.lines) {
        all += line + "\n";
    }
    for (const char* option : {"--help", "--version", "--size", "--fullscreen", "--data", "--scene-list"}) {
        EXPECT_NE(all.find(option), std::string::npos) << option;
    }
}

TEST(WindowProgram, BadOptionsGiveOneSentenceAndFailure)
{
    for (const char* arguments : {"--bogus", "--size", "--size 12by34", "--size 0x0", "stray"}) {
        Outcome bad = run(window + " " + arguments + " 2>&1 >/dev/null");
        EXPECT_NE(bad.status, 0) << arguments;
        ASSERT_EQ(bad.lines.size(), 1u) << arguments;
        EXPECT_EQ(bad.lines[0].rfind("quillaby: ", 0), 0u) << bad.lines[0];
        EXPECT_EQ(bad.lines[0].back(), '.') << bad.lines[0];
    }
}

TEST(WindowProgram, NoDisplayIsOneSentenceAndFailure)
{
    Outcome headless = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + window + " 2>&1 >/dev/null");
    EXPECT_NE(headless.status, 0);
    ASSERT_EQ(headless.lines.size(), 1u);
    EXPECT_EQ(headless.lines[0].rfind("quillaby: ", 0), 0u) << headless.lines[0];
}

TEST(DriveProgram, AnswersEachLineAndExitsAtTheEndOfInput)
{
    Outcome script = run("printf 'bogus\\nstep 2\\nstats\\n' | " + drive + " 2>/dev/null");
    EXPECT_EQ(script.status, 0);
    ASSERT_EQ(script.lines.size(), 3u);
    EXPECT_EQ(script.lines[0].rfind(R"({"ok":false,"error":)", 0), 0u) << script.lines[0];
    EXPECT_EQ(script.lines[1].rfind(R"({"ok":true,"frame":2,)", 0), 0u) << script.lines[1];
    EXPECT_EQ(script.lines[2].rfind(R"({"ok":true,"objects":)", 0), 0u) << script.lines[2];
}

TEST(DriveProgram, BadOptionFails)
{
    EXPECT_NE(run(drive + " --size big </dev/null >/dev/null 2>&1").status, 0);
    EXPECT_NE(run(drive + " --resources /no/such/folder </dev/null >/dev/null 2>&1").status, 0);
}

} // namespace
