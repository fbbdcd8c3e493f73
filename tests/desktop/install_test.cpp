// `cmake --install` gives a prefix that can be moved anywhere and still runs the game.

#include "common/temp_folder.h"
#include "desktop/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each size must have its own icon in the installed theme folder: 48, for example, is looked for
// as share/icons/hicolor/48x48/apps/quillaby.png.
constexpr int kIconSizes[] = {48, 64, 128, 256, 512};

// Puts back the line ends that run() strips, for failure messages and for searching the whole
// output.
std::string all(const Outcome& outcome)
{
    std::string text;
    for (const std::string& line : outcome.lines) {
        text += line + "\n";
    }
    return text;
}

TEST(Install, MovedPrefixStartsTheGameWithItsResources)
{
    TempFolder root("quillaby-install");
    const fs::path installed = root / "installed", moved = root / "moved";
    Outcome install = run(std::string(QUILLABY_CMAKE) + " --install " + QUILLABY_PROGRAMS + " --prefix " +
                          installed.string() + " 2>&1");
    ASSERT_EQ(install.status, 0) << all(install);
    // After the rename nothing is left at the prefix given to the install, so a program that
    // relied on that path would not find its files.
    fs::rename(installed, moved);

    std::ifstream entry(moved / "share/applications/quillaby.desktop");
    std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    // The newlines on both sides make this match a whole line, so "Exec=quillaby --size" would not
    // pass.
    EXPECT_NE(text.find("\nExec=quillaby\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=quillaby\n"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_regular_file(moved / "bin/quillaby"));
    for (int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(moved / "share/icons/hicolor" / folder / "apps/quillaby.png")) << folder;
    }

    // Started from elsewhere, with no hint where its resources are, it finds them and plays until stopped.
    Outcome game =
        run("cd / && env -u QUILLABY_RESOURCES SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" +
            (root / "data").string() + " timeout 8 " + (moved / "bin/quillaby").string() + " 2>&1");
    // timeout exits with 124 when it had to stop the program itself, so 124 means the game was
    // still running after 8 seconds; a crash or an early exit gives another status.
    EXPECT_EQ(game.status, 124) << all(game);
    EXPECT_NE(all(game).find("LoadingLayer entered"), std::string::npos) << all(game);
}

} // namespace
