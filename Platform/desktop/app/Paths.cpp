/*
 * Finds the two folders the game works with, one to read and one to write. Both searches take
 * their settings through envOr and answer null when no folder results, so the caller decides how
 * to report it.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string envOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

} // namespace

std::optional<std::string> findResources(const std::string& given)
{
    if (!given.empty()) {
        // A given folder that does not exist ends the search, so a mistyped path is not hidden by
        // another copy.
        return isFolder(given) ? std::optional<std::string>(fs::absolute(given).string()) : std::nullopt;
    }
    std::string fromEnvironment = envOr("QUILLABY_RESOURCES", "");
    if (!fromEnvironment.empty()) {
        return isFolder(fromEnvironment) ? std::optional<std::string>(fromEnvironment) : std::nullopt;
    }
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    // build/<preset>/quillaby finds build/resources; <prefix>/bin/quillaby finds <prefix>/share/quillaby.
    fs::path above = program.parent_path().parent_path();
    for (const fs::path& candidate : {above / "resources", above / "share" / "quillaby"}) {
        if (isFolder(candidate)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> writableFolder()
{
    std::string home = envOr("HOME", "");
    // With HOME=/home/me this gives /home/me/.local/share. Without either variable it stays empty,
    // since a bare "/.local/share" would lie at the root.
    std::string dataHome = envOr("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share");
    if (dataHome.empty()) {
        return std::nullopt;
    }
    fs::path folder = fs::path(dataHome) / "quillaby";
    std::error_code error;
    fs::create_directories(folder, error);
    return isFolder(folder) ? std::optional<std::string>(folder.string()) : std::nullopt;
}
