/*
 * Finds, reads and replaces files by way of one shared object. Reads and queries turn a name into
 * a full path by trying the search paths in order and then the resource root, while writes and
 * removals use the path exactly as given. Failures come back as an empty result or false instead
 * of an exception in most calls, and a failed read reports nothing by itself. The roots and search
 * paths are joined at each lookup, so they may be set in either order.
 */
#include "storage/FileUtils.h"

#include "core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qe {

namespace fs = std::filesystem;

namespace {

// An empty path stays empty, because a lone slash would turn a relative path into one from the top
// of the file system. "res" becomes "res/", and "res/" is kept.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool isPlainFile(const std::string& path)
{
    // Passing an error code selects the overload that does not throw, so a path that cannot be
    // examined counts as no file.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A write may take fewer bytes than asked. If 4 of 10 go out, the pointer moves on by 4 and the
// loop sends the other 6. A call interrupted by a signal is tried again, and empty data succeeds
// at once.
bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder)
{
    // A bare file name has no parent folder, so the current one is meant. A failure here is
    // ignored, as the new file is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    // Created on first use and not deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static FileUtils* instance = new FileUtils();
    return instance;
}

void FileUtils::setResourceRoot(const std::string& root)
{
    root_ = withSlash(root);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path)
{
    searchPaths_.push_back(path);
}

// With root "/app/", entries "hd" and "/sd", and path "a.png", this gives "/app/hd/a.png",
// "/sd/a.png" and "/app/a.png", in that order. An absolute path skips the search.
std::vector<std::string> FileUtils::candidates(const std::string& path) const
{
    if (isAbsolute(path)) {
        return {path};
    }
    std::vector<std::string> out;
    for (const std::string& entry : searchPaths_) {
        out.push_back(isAbsolute(entry) ? withSlash(entry) + path : root_ + withSlash(entry) + path);
    }
    out.push_back(root_ + path);
    return out;
}

std::string FileUtils::fullPathForFilename(const std::string& path) const
{
    if (path.empty()) {
        return {};
    }
    std::error_code ec;
    for (const std::string& candidate : candidates(path)) {
        // Folders match as well as files, which is why callers that need one or the other check
        // the kind afterwards.
        if (fs::exists(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    return !full.empty() && isPlainFile(full);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

void FileUtils::reportMissing(const std::string& path)
{
    log("missing resource: {}", path);
    if (missingListener_) {
        missingListener_(path);
    }
}

void FileUtils::setMissingListener(std::function<void(const std::string&)> listener)
{
    missingListener_ = std::move(listener);
}

// An empty file gives an empty vector, and no value means that it was not found or could not be
// read. Callers must test for the value, not the size.
std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    if (full.empty() || !isPlainFile(full)) {
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path) const
{
    auto data = getDataFromFile(path);
    if (!data) {
        return std::nullopt;
    }
    // Copies byte for byte, so zero bytes and line endings are kept.
    return std::string(data->begin(), data->end());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const
{
    fs::path target(fullPath);
    std::string folder = target.parent_path().string();
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. One left by an earlier run is truncated on opening.
    std::string temp = fullPath + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("cannot write {}: {}", fullPath, std::strerror(errno));
        return false;
    }
    // The data is synced before the rename, or a power loss could leave the new name on incomplete
    // contents.
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // Kept now, since the close and the log may change errno before the message is made.
    int savedErrno = errno;
    // The close stands first so that it runs even after a failed write; swapped, the descriptor
    // would leak.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        log("cannot write {}: {}", fullPath, std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const
{
    return writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const
{
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(fullPath, ec);
}

bool FileUtils::createDirectory(const std::string& fullPath) const
{
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    // The answer comes from the folder itself, since create_directories returns false for one that
    // already exists.
    return fs::is_directory(fullPath, ec);
}

// Lists only the first folder that matches, without merging the other search paths or entering
// subfolders. A missing folder gives an empty list.
std::vector<std::string> FileUtils::listFiles(const std::string& folder) const
{
    std::vector<std::string> names;
    std::string full = fullPathForFilename(folder);
    std::error_code ec;
    if (full.empty() || !fs::is_directory(full, ec)) {
        return names;
    }
    for (const auto& entry : fs::directory_iterator(full, ec)) {
        if (entry.is_regular_file(ec)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void FileUtils::setWritablePath(const std::string& path)
{
    writable_ = withSlash(path);
}

} // namespace qe
