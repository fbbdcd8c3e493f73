// The window program on a virtual X server, played with the real mouse and keyboard: the loading screen gives
// way to the home screen, play leads to the dish choice, the back key asks to start over and then to exit, and
// yes quits with status 0. The game is watched from outside, through what it logs, what its window shows (held
// against the driver's picture of the same beat) and how it exits.

#include "common/temp_folder.h"
#include "desktop/background_process.h"
#include "desktop/run_command.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string window = std::string(QUILLABY_PROGRAMS) + "/quillaby";
const std::string drive = std::string(QUILLABY_PROGRAMS) + "/quillaby-drive";

// Small, since every frame is drawn in software; 2:3, so the frame fills the window without bars.
constexpr int kWidth = 160;
constexpr int kHeight = 240;
const std::string kSize = std::to_string(kWidth) + "x" + std::to_string(kHeight);
// How long one beat may take on a loaded machine, where the window's game time falls behind the clock.
constexpr auto kPatience = std::chrono::minutes(3);
// Root mean square difference, 0 to 1, under which a part of the window shows what the driver drew.
constexpr double kAlike = 0.08;

std::string text(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

size_t count(const std::string& haystack, const std::string& needle)
{
    size_t found = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++found;
    }
    return found;
}

// Asks `ready` every fifth of a second until it says yes, `stop` says the wait is over, or the patience runs out.
bool eventually(const std::function<bool()>& ready, const std::function<bool()>& stop)
{
    auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) {
            return true;
        }
        if (stop()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// World points (the design size, origin bottom left) to the window's pixels (origin top left).
constexpr float kWorldHeight = 960;
constexpr float kScale = kWidth / 640.0f;

// A node's content box in world points, and where it falls in the window.
struct Box
{
    float left = 0, bottom = 0, right = 0, top = 0;

    // The middle `share` of the box, as an ImageMagick crop of the window's picture.
    std::string crop(float share = 1) const
    {
        float width = (right - left) * share, height = (top - bottom) * share;
        float x = (left + right - width) / 2, y = kWorldHeight - (top + bottom + height) / 2;
        std::ostringstream geometry;
        geometry << static_cast<int>(width * kScale) << "x" << static_cast<int>(height * kScale) << "+"
                 << static_cast<int>(x * kScale) << "+" << static_cast<int>(y * kScale);
        return geometry.str();
    }
    // The middle, in the window's pixels.
    std::string middle() const
    {
        return std::to_string(static_cast<int>((left + right) / 2 * kScale)) + " " +
               std::to_string(static_cast<int>((kWorldHeight - (top + bottom) / 2) * kScale));
    }
};

// The driver's answer to `tree NAME`: the node's own box, the first quad of the answer.
std::optional<Box> boxOf(const std::string& answer)
{
    static const std::regex quad(R"("quad":\[\[([-\d.]+),([-\d.]+)\],\[[^\]]*\],\[([-\d.]+),([-\d.]+)\])");
    std::smatch match;
    if (!std::regex_search(answer, match, quad)) {
        return std::nullopt;
    }
    return Box{std::stof(match[1]), std::stof(match[2]), std::stof(match[3]), std::stof(match[4])};
}

// The beats the test waits for, as the driver draws them at the window's size, and where their buttons are.
struct Beats
{
    fs::path home, startOver, exit;
    Box play, question, yes;

    // Home with its play button up (the loading's 6 s, the page turn's 1.2 s, the intro's 3.8 s), the exit
    // question there, and the start-over question on the dish choice.
    static std::optional<Beats> draw(const fs::path& folder)
    {
        Beats beats{folder / "home.png", folder / "startover.png", folder / "exit.png"};
        const std::vector<std::string> commands{"step 720",
                                                "shot " + beats.home.string(),
                                                "tree btn_play",
                                                "back",
                                                "step 60",
                                                "shot " + beats.exit.string(),
                                                "tree pop_Text",
                                                "tree btn_yes",
                                                "open ChooseLayer",
                                                "step 120",
                                                "back",
                                                "step 60",
                                                "shot " + beats.startOver.string()};
        std::string script;
        for (const std::string& command : commands) {
            script += command + "\\n";
        }
        Outcome answers =
            run("printf '" + script + "' | " + drive + " --size " + kSize + " --data " + folder.string() + " 2>&1");
        std::vector<Box> boxes;
        for (const std::string& line : answers.lines) {
            if (line.find(R"("node":)") == std::string::npos) {
                continue;
            }
            if (std::optional<Box> box = boxOf(line)) {
                boxes.push_back(*box);
            }
        }
        if (answers.status != 0 || boxes.size() != 3) {
            return std::nullopt;
        }
        beats.play = boxes[0];
        beats.question = boxes[1];
        beats.yes = boxes[2];
        return beats;
    }
};

// An X server of its own, on the first free display.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(const fs::path& log)
    {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                                 "320x320x24", "-nolisten", "tcp"},
                        std::vector<std::string>{}, log);
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char number[16] = {};
        if (::poll(&wait, 1, 60000) == 1 && ::read(ready[0], number, sizeof number - 1) > 0) {
            name_ = ":" + std::string(number, std::strcspn(number, "\n"));
        }
        ::close(ready[0]);
    }

    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    std::optional<BackgroundProcess> server_;
    std::string name_;
};

// The game's window as a user meets it: looked at, clicked and typed at through the X server.
class GameWindow
{
public:
    GameWindow(const std::string& display, const fs::path& folder) : display_(display), picture_(folder / "window.png")
    {
    }

    // Finds the window once the program has opened it.
    bool find(const std::function<bool()>& gone)
    {
        return eventually(
            [&] {
                Outcome found = run(x("xdotool search --name '^Quillaby$' 2>/dev/null"));
                id_ = found.lines.empty() ? "" : found.lines.front();
                return !id_.empty();
            },
            gone);
    }

    // Whether the window shows `beat` inside `box` (its middle `share`).
    bool shows(const fs::path& beat, const Box& box, float share = 1)
    {
        const std::string crop = "[" + box.crop(share) + "]";
        Outcome compared = run(x("import -window " + id_ + " " + picture_.string() + " && compare -metric RMSE '" +
                                 picture_.string() + crop + "' '" + beat.string() + crop + "' null: 2>&1"));
        std::smatch match;
        static const std::regex normalised(R"(\(([\d.e-]+)\))");
        return !compared.lines.empty() && std::regex_search(compared.lines.back(), match, normalised) &&
               std::stod(match[1]) < kAlike;
    }

    // A press and release of the left button in the middle of `box`, held about as long as a finger's tap.
    void tap(const Box& box)
    {
        run(x("xdotool mousemove --window " + id_ + " --sync " + box.middle() + " mousedown 1 sleep 0.1 mouseup 1"));
    }

    void press(const std::string& key) { run(x("xdotool windowfocus " + id_ + " key " + key)); }

private:
    std::string x(const std::string& command) const { return "DISPLAY=" + display_ + " " + command; }

    std::string display_;
    fs::path picture_;
    std::string id_;
};

TEST(WindowProgram, PlaysItsFirstScreensWithRealMouseAndKeys)
{
    TempFolder folder("quillaby-window");
    fs::create_directories(folder / "beats");
    std::optional<Beats> beats = Beats::draw(folder / "beats");
    ASSERT_TRUE(beats) << "the driver did not draw the beats";
    VirtualDisplay display(folder / "server.log");
    ASSERT_FALSE(display.name().empty()) << text(folder / "server.log");

    const fs::path log = folder / "game.log";
    // Leaks go unchecked here: on an X display the system's D-Bus and GL libraries keep memory from their first
    // use to the end, which the leak checker takes for lost once SDL has unloaded them at exit (and whose stacks
    // pass through code without frame pointers, so no suppression matches). The headless tests check the game's
    // own leaks; the address and behaviour checks stay on.
    BackgroundProcess game({window, "--size", kSize, "--data", (folder / "data").string()},
                           {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"}, log);
    ASSERT_TRUE(game.started());
    auto gone = [&] { return game.exitStatus().has_value(); };
    auto logged = [&](const std::string& line, size_t times) {
        return eventually([&] { return count(text(log), line + "\n") >= times; }, gone);
    };

    GameWindow shown(display.name(), folder.path());
    ASSERT_TRUE(shown.find(gone)) << text(log);
    ASSERT_TRUE(logged("HomeLayer entered", 1)) << text(log);
    // The play button is hidden for the first seconds of the intro; a tap counts once it is up.
    ASSERT_TRUE(eventually([&] { return shown.shows(beats->home, beats->play, 0.3f); }, gone)) << text(log);
    shown.tap(beats->play);
    ASSERT_TRUE(logged("ChooseLayer entered", 1)) << text(log);

    shown.press("Escape");
    ASSERT_TRUE(eventually([&] { return shown.shows(beats->startOver, beats->question); }, gone)) << text(log);
    shown.tap(beats->yes);
    ASSERT_TRUE(logged("HomeLayer entered", 2)) << text(log);

    shown.press("Escape");
    ASSERT_TRUE(eventually([&] { return shown.shows(beats->exit, beats->question); }, gone)) << text(log);
    shown.tap(beats->yes);
    ASSERT_TRUE(eventually(gone, [] { return false; })) << text(log);
    EXPECT_EQ(game.exitStatus(), 0) << text(log);
}

} // namespace
