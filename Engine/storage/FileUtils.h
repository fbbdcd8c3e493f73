#pragma once
// Files of the game: resources found through an ordered list of search paths under the resource root that the
// host gives, and the writable folder for settings and saved pictures. Writes are atomic: a temporary file is
// synced and renamed over the old one, so a kill leaves either the old file or the new one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qe {

class FileUtils
{
public:
    static FileUtils* getInstance();

    // --- where resources are (set by the host, then by the game) ---
    // The folder that relative search paths are taken under; a trailing "/" is added when missing.
    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return root_; }
    // Searched in order; relative entries are taken under the resource root. The root itself is searched last.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    // The entries as given, in search order.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first match in search order, the path itself when it is absolute and exists, or ""
    // when nothing is found. Asking is not a miss: loaders call reportMissing when they needed the file.
    std::string fullPathForFilename(const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;

    // --- misses ---
    // A loader could not find or read a resource: one log line, and the listener (the driver) hears the name as
    // the game gave it.
    void reportMissing(const std::string& path);
    void setMissingListener(std::function<void(const std::string&)> listener);

    // --- reading and writing (relative paths are resolved as above) ---
    std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& path) const;
    std::optional<std::string> getStringFromFile(const std::string& path) const;
    // Atomic replace of `fullPath`; false (and a log line) when the folder cannot be written.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    // Names of the plain files in a folder (resolved through the search paths when relative), sorted.
    std::vector<std::string> listFiles(const std::string& folder) const;

    // --- the writable folder (set by the host; ends with "/") ---
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writable_; }

private:
    FileUtils() = default;
    std::vector<std::string> candidates(const std::string& path) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
    std::function<void(const std::string&)> missingListener_;
};

} // namespace qe
