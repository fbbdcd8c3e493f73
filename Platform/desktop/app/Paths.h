#pragma once
// Where the game's files are on a desktop.

#include <optional>
#include <string>

// The baked resources: `given` when not empty, else $QUILLABY_RESOURCES, else beside the executable (a build
// tree's resources/, an installed prefix's share/quillaby/). Null when none of them is a folder.
std::optional<std::string> findResources(const std::string& given);

// The writable folder, $XDG_DATA_HOME/quillaby (~/.local/share/quillaby by default), created when missing.
// Null when it cannot be made.
std::optional<std::string> writableFolder();
