#pragma once
// Picture files: counts of the numbered pictures in packaged folders (asked of the platform once per folder and
// run), listings, copies and saves below the storage root.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qe {
class RenderTexture;
}

class FilePathUtil
{
public:
    // Files in a packaged folder (as written in picture paths). A count of 0 is kept too.
    static int getFileNum(const std::string& folder);
    // Appends the full paths of the ".png" and ".jpg" files of storage root + folder, in directory order.
    static void getFilesPathByDir(const std::string& folder, std::vector<std::string>& out);
    // True when every byte was copied.
    static bool copyFile(const std::string& from, const std::string& to);
    // A new file path below the storage root's shareCache/share/; "" when that folder cannot be had.
    static std::string newSharePath();
    // Renders the scene once and writes the texture as a new ".png" below the storage root's `folder`, then adds it
    // to the gallery; `done`, when set, hears whether the file was written.
    static void saveToFavorite(qe::RenderTexture* texture, std::function<void(bool)> done, const std::string& folder);

private:
    static std::unordered_map<std::string, int>* numCache;
};
