#include "systemfunction/desktop/DesktopPlatform.h"

#include "core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Settings
{
    DesktopPlatform::Listener listener;
    std::string storageRoot;
    bool permissionsGranted = true;
    // Openers started and not yet reaped.
    std::vector<pid_t> children;
};

Settings& settings()
{
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static Settings current;
    return current;
}

std::string environmentOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

// The pictures folder that the desktop's folder settings name (as "$HOME/..." or a full path), or "".
std::string configuredPictures(const std::string& home)
{
    std::string config = environmentOr("XDG_CONFIG_HOME", home.empty() ? "" : home + "/.config");
    std::ifstream settingsFile(config + "/user-dirs.dirs");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    std::string line;
    while (!config.empty() && std::getline(settingsFile, line)) {
        // The key itself ends in a quote, so the length test keeps a line cut off right after it
        // from passing as complete.
        if (!line.starts_with(key) || line.size() <= key.size() || !line.ends_with('"')) {
            continue;
        }
        // With home "/home/me", the line XDG_PICTURES_DIR="$HOME/Pictures" gives "$HOME/Pictures";
        // substr(5) keeps "/Pictures", and the result is "/home/me/Pictures". Any other relative
        // form is passed over and the search goes on.
        std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
        if (folder.starts_with("$HOME/") && !home.empty()) {
            return home + folder.substr(5);
        }
        if (folder.starts_with('/')) {
            return folder;
        }
    }
    return "";
}

// Collects the openers that have finished, so none is left a zombie; never waits.
void reapChildren()
{
    // waitpid gives 0 while the child still runs. Its pid (now reaped) or -1 (nothing to wait for)
    // both take it off the list.
    std::erase_if(settings().children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace

void DesktopPlatform::setCallListener(Listener listener)
{
    settings().listener = std::move(listener);
}

void DesktopPlatform::setStorageRoot(std::string root)
{
    settings().storageRoot = std::move(root);
}

std::string DesktopPlatform::storageRoot()
{
    if (!settings().storageRoot.empty()) {
        return settings().storageRoot;
    }
    std::string home = environmentOr("HOME", "");
    // The environment variable wins over the settings file, and "Pictures" in the home folder
    // comes last. Without any of them the result is "".
    std::string pictures = environmentOr("XDG_PICTURES_DIR", configuredPictures(home));
    if (pictures.empty() && !home.empty()) {
        pictures = home + "/Pictures";
    }
    if (!pictures.empty()) {
        // A fresh account may not have the folder yet; the game's folders go inside it.
        mkdir(pictures.c_str(), 0755);
    }
    return pictures;
}

void DesktopPlatform::setPermissionsGranted(bool granted)
{
    settings().permissionsGranted = granted;
}

bool DesktopPlatform::permissionsGranted()
{
    return settings().permissionsGranted;
}

bool DesktopPlatform::report(const std::string& call, std::vector<PlatformArg> args)
{
    // False tells the caller that nobody took the call.
    if (!settings().listener) {
        return false;
    }
    settings().listener(call, args);
    return true;
}

void DesktopPlatform::launch(const std::vector<std::string>& argv)
{
    reapChildren();
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        // The pointers borrow from `argv`, which outlives the spawn. `argv` must not be empty, as
        // its first entry is the program, looked up in PATH.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child reads nothing from our input, and what it prints goes to our error stream instead
    // of mixing with our standard output.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        qe::log("Cannot start {}: {}", argv[0], std::strerror(error));
        return;
    }
    // Without this entry reapChildren would not know the child, and it would stay a zombie after
    // it ends.
    settings().children.push_back(child);
}
