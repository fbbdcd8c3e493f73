#pragma once
// File-system primitives below the device storage root.

#include <cstddef>
#include <string>

class FileUtility
{
public:
    // The device storage root from the platform side; "" when there is none.
    static std::string getStoragePath();
    // Makes the folder (readable and writable by all); true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // folder + "/" (unless folder already ends with one) + name into `out`, which holds `size` bytes. False, with
    // `out` empty, when the path does not fit.
    static bool getFilePath(const std::string& folder, const std::string& name, char* out, size_t size);
    // Whether the path itself (a final symbolic link not followed) is a folder / a plain file.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);
    // The wall clock in whole milliseconds, as the game names the pictures it saves.
    static std::string millisecondsName();
};
