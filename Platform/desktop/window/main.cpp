// quillaby: the game in a desktop window.

#include "app/Game.h"
#include "app/Paths.h"
#include "view/WindowView.h"
#include "window/Controls.h"
#include "window/WindowLoop.h"

#include "audio/AudioEngine.h"
#include "scene/Director.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

// The command line's choices. A width of 0 means no size was given, and the window is then fitted
// to the desktop.
struct Options
{
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    std::string data;
    bool sceneList = false;
};

// Returns the exit code as well, so that main can report and leave in one statement.
int fail(const std::string& sentence)
{
    std::fprintf(stderr, "quillaby: %s\n", sentence.c_str());
    return 1;
}

// The largest 2:3 window that fits the desktop's usable area.
void fitDesktop(int& width, int& height)
{
    // These values stand if SDL cannot report the bounds.
    SDL_Rect usable{0, 0, 640, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Nine tenths of the usable height, 960 at most: 720 gives a window of 432x648, and 1080 gives
    // 640x960. The desktop's width plays no part.
    height = std::min(960, usable.h * 9 / 10);
    width = height * 2 / 3;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Quillaby: cook a lunch box, step by step."};
    app.set_version_flag("--version", "quillaby " QUILLABY_VERSION);
    Options options;
    std::string size;
    app.add_option("--size", size, "window size in pixels, WxH");
    app.add_flag("--fullscreen", options.fullscreen, "start full screen (F11 switches)");
    app.add_option("--data", options.data, "folder for the game's files (default: $XDG_DATA_HOME/quillaby)");
    app.add_flag("--scene-list", options.sceneList, "open the developer list of screens");
    // Help and version requests are also parse errors by type, so they must be caught before the
    // general case, which would report them as failures.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see quillaby --help).");
    }
    if (!size.empty()) {
        std::smatch match;
        // The whole text must match, and five digits at most keep the numbers within what stoi can
        // convert.
        if (!std::regex_match(size, match, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
            return fail("--size takes WxH, for example 640x960.");
        }
        options.width = std::stoi(match[1]);
        options.height = std::stoi(match[2]);
    }

    // The folders are settled before SDL starts, so these failures have nothing to shut down.
    std::optional<std::string> resources = findResources("");
    if (!resources) {
        return fail("The game's resources were not found (build them with ./play, or set QUILLABY_RESOURCES).");
    }
    std::optional<std::string> writable;
    if (options.data.empty()) {
        writable = writableFolder();
    } else {
        // Despite its name this holds the error. A folder that already exists is no error, so the
        // same --data works run after run; on failure writable stays empty and is reported below.
        std::error_code made;
        std::filesystem::create_directories(std::filesystem::path(options.data) / "writable", made);
        if (!made) {
            writable = (std::filesystem::path(options.data) / "writable").string();
        }
    }
    if (!writable) {
        return fail("There is no folder to keep the game's files in; give one with --data DIR.");
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("No display to open a window on: ") + SDL_GetError() + ".");
    }
    // The result is not checked, because sensors are optional: Controls falls back to the keys.
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // The desktop's bounds can be asked for only once SDL's video has started.
    if (options.width == 0) {
        fitDesktop(options.width, options.height);
    }
    returnFreedMemory();
    std::string error;
    qe::Ref<WindowView> view = WindowView::create(options.width, options.height, options.fullscreen, error);
    if (!view) {
        SDL_Quit();
        return fail(error);
    }
    // Applies to the current context, which is the one just created with the view, so it has to
    // come after that. Swaps then wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    prepareFiles(*resources, *writable + "/");
    // Falls back to silence when there is no sound device.
    qe::AudioEngine::getInstance()->start(false);
    if (!startGame(view, options.sceneList)) {
        SDL_Quit();
        return fail("The window's OpenGL ES 2 context cannot draw.");
    }
    {
        // The block ends the controls before the shutdown below: they hold references to the view
        // and the input queue, and their destructor closes the sensor, which needs SDL still
        // running.
        Controls controls(*view, *qe::Director::getInstance()->inputQueue());
        runWindowLoop(*view, controls);
    }
    stopGame();
    // Released before SDL_Quit, because the surface's destructor deletes its context and window
    // through SDL.
    view = nullptr;
    SDL_Quit();
    return 0;
}
