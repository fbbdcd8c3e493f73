// The desktop programs as a user or a script starts them.

#include "common/temp_folder.h"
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
        // The order of the redirections matters: standard error is first pointed at the pipe that
        // run() reads, and only then does standard output go to /dev/null. The lines counted below
        // are therefore error output alone.
        Outcome bad = run(window + " " + arguments + " 2>&1 >/dev/null");
        EXPECT_NE(bad.status, 0) << arguments;
        // Must be an ASSERT, because the next lines read lines[0], which does not exist when
        // nothing was printed.
        ASSERT_EQ(bad.lines.size(), 1u) << arguments;
        EXPECT_EQ(bad.lines[0].rfind("quillaby: ", 0), 0u) << bad.lines[0];
        EXPECT_EQ(bad.lines[0].back(), '.') << bad.lines[0];
    }
}

TEST(WindowProgram, NoDisplayIsOneSentenceAndFailure)
{
    // Dropping both display variables and forcing the x11 driver leaves SDL no display to open,
    // even when the tests run inside a desktop session.
    Outcome headless = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + window + " 2>&1 >/dev/null");
    EXPECT_NE(headless.status, 0);
    ASSERT_EQ(headless.lines.size(), 1u);
    EXPECT_EQ(headless.lines[0].rfind("quillaby: ", 0), 0u) << headless.lines[0];
}

TEST(DriveProgram, AnswersEachLineAndExitsAtTheEndOfInput)
{
    // The unknown command comes first to show that an error gets its own answer and does not end
    // the program: the later step still reaches frame 2. The status is that of the pipeline's last
    // command, the driver.
    Outcome script = run("printf 'bogus\\nstep 2\\nstats\\n' | " + drive + " 2>/dev/null");
    EXPECT_EQ(script.status, 0);
    ASSERT_EQ(script.lines.size(), 3u);
    EXPECT_EQ(script.lines[0].rfind(R"({"ok":false,"error":)", 0), 0u) << script.lines[0];
    EXPECT_EQ(script.lines[1].rfind(R"({"ok":true,"frame":2,)", 0), 0u) << script.lines[1];
    EXPECT_EQ(script.lines[2].rfind(R"({"ok":true,"objects":)", 0), 0u) << script.lines[2];
}

TEST(DriveProgram, BadOptionFails)
{
    // With empty input, a driver that accepted the bad option would reach the end of input and
    // exit with 0, so the check fails at once instead of hanging.
    EXPECT_NE(run(drive + " --size big </dev/null >/dev/null 2>&1").status, 0);
    EXPECT_NE(run(drive + " --resources /no/such/folder </dev/null >/dev/null 2>&1").status, 0);
}

// Killed without warning just after packing, the game starts again with its packed dishes.
TEST(DriveProgram, PackedDishesOutliveAKill)
{
    TempFolder data("quillaby-killed");
    // Both runs use this data folder, which is what carries the packed dishes from the killed
    // process to the next.
    const std::string withData = drive + " --data " + data.path().string();
    const std::string answers = (data / "answers").string();
    // The kill comes once the four answers are out, however slowly the program starts; setsid gives the pipeline a
    // process group of its own, so the whole of it goes.
    const std::string pipeline = "(printf 'step 2\\npacked corn 1\\npacked milk 1\\nstep 1\\n'; sleep 60) | " +
                                 withData + " >" + answers + " 2>/dev/null";
    // The sleep in the pipeline holds the driver's input open, so it cannot end normally before
    // the kill. $! is the background setsid process, whose id also names the new group, and the
    // minus sign sends the signal to that whole group. The loop gives up after about 60 seconds,
    // and the last wc prints the one line that the test reads.
    Outcome killed = run("setsid sh -c \"" + pipeline + "\" & for i in $(seq 600); do [ \"$(wc -l <" + answers +
                         " 2>/dev/null)\" = 4 ] && break; sleep 0.1; done; /bin/kill -9 -- -$!; wc -l <" + answers);
    ASSERT_EQ(killed.lines.size(), 1u);
    ASSERT_EQ(killed.lines[0], "4");
    Outcome again = run("printf 'stats\\n' | " + withData + " 2>/dev/null");
    ASSERT_EQ(again.lines.size(), 1u);
    // One corn and one milk were packed before the kill; the zeros show that no other dish was
    // counted.
    EXPECT_NE(again.lines[0].find(R"("packed":{"chicken":0,"corn":1,"cheesy":0,"milk":1})"), std::string::npos)
        << again.lines[0];
}

} // namespace
