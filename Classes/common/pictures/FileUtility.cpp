/*
 * Wraps the system's folder and file calls as yes-or-no answers and caches nothing, so each call
 * sees the present state.
 */
#include "pictures/FileUtility.h"

#include "systemfunction/QMSystemFunction.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>

std::string FileUtility::getStoragePath()
{
    return QMSystemFunction().getSDCardPath();
}

bool FileUtility::createDirectory(const std::string& path)
{
    // The process mask would take bits away from 0777 (a mask of 022 leaves 0755), so it is
    // cleared for this one call and then put back.
    mode_t previous = umask(0);
    int made = mkdir(path.c_str(), 0777);
    int error = errno;
    umask(previous);
    // A folder that is already there counts as success, a plain file of that name does not.
    return made == 0 || (error == EEXIST && isDir(path));
}

bool FileUtility::getFilePath(const std::string& folder, const std::string& name, char* out, size_t size)
{
    if (size == 0) {
        return false;
    }
    std::string path = folder;
    if (!path.ends_with('/')) {
        path += '/';
    }
    path += name;
    // The closing zero needs a byte as well: a path of 10 characters needs a `size` of 11.
    if (path.size() >= size) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

bool FileUtility::isDir(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtility::isFile(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileUtility::millisecondsName()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
