/*
 * Counts packaged files through the platform and keeps each count for the run, while listing,
 * copying and saving work on real files. The two functions that name new pictures make the folder
 * first and take the current millisecond as the name.
 */
#include "pictures/FilePathUtil.h"

#include "pictures/FileUtility.h"
#include "systemfunction/QMSystemFunction.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/RenderTexture.h"
#include "scene/Director.h"
#include "storage/FileUtils.h"

#include <dirent.h>
#include <optional>
#include <vector>

std::unordered_map<std::string, int>* FilePathUtil::numCache = nullptr;

int FilePathUtil::getFileNum(const std::string& folder)
{
    if (!numCache) {
        numCache = new std::unordered_map<std::string, int>();
        numCache->max_load_factor(1.0f);
    }
    if (auto found = numCache->find(folder); found != numCache->end()) {
        return found->second;
    }
    QMSystemFunction platform;
    int count = platform.listAssetFiles(folder);
    // The folder is asked for as written first. The search paths are then tried in order, and the
    // first count other than 0 stands.
    for (std::string path : qe::FileUtils::getInstance()->getSearchPaths()) {
        // The platform is asked without the "assets/" part: "assets/hd/" with folder
        // "icon_category/hat" becomes "hd/icon_category/hat".
        if (size_t at = path.find("assets/"); at != std::string::npos) {
            path.erase(at, 7);
        }
        if (count != 0) {
            break;
        }
        count = platform.listAssetFiles(path + folder);
    }
    (*numCache)[folder] = count;
    return count;
}

void FilePathUtil::getFilesPathByDir(const std::string& folder, std::vector<std::string>& out)
{
    std::string path = FileUtility::getStoragePath() + folder;
    if (!FileUtility::isDir(path)) {
        return;
    }
    DIR* directory = opendir(path.c_str());
    if (!directory) {
        return;
    }
    while (dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        std::string full = path + "/" + name;
        // The endings are matched by case, so "a.PNG" is left out.
        bool picture = name.ends_with(".png") || name.ends_with(".jpg");
        if (name != "." && name != ".." && picture && FileUtility::isFile(full)) {
            out.push_back(full);
        }
    }
    closedir(directory);
}

// Through a temporary file and a rename, as every picture is written: a kill during the copy leaves the old file.
bool FilePathUtil::copyFile(const std::string& from, const std::string& to)
{
    qe::FileUtils* files = qe::FileUtils::getInstance();
    std::optional<std::vector<uint8_t>> bytes = files->getDataFromFile(from);
    // When the source cannot be read, nothing is written and the target stays as it was.
    return bytes && files->writeDataToFile(*bytes, to);
}

std::string FilePathUtil::newSharePath()
{
    std::string root = FileUtility::getStoragePath();
    std::string cache = root + "/shareCache";
    std::string share = cache + "/share";
    // createDirectory makes one level per call, so the parent has to come first. An empty root is
    // refused before it can turn into a path at the top of the file system.
    if (root.empty() || !FileUtility::createDirectory(cache) || !FileUtility::createDirectory(share)) {
        return "";
    }
    return share + "/" + FileUtility::millisecondsName() + ".png";
}

void FilePathUtil::saveToFavorite(qe::RenderTexture* texture, std::function<void(bool)> done, const std::string& folder)
{
    qe::Director::getInstance()->drawScene();
    std::string root = FileUtility::getStoragePath();
    std::string directory = root + "/" + folder;
    std::string file = directory + "/" + FileUtility::millisecondsName() + ".png";
    bool written = false;
    if (texture && !root.empty() && FileUtility::createDirectory(directory)) {
        qe::Ref<qe::Image> image = texture->newImage();
        written = image && image->saveToFile(file);
    }
    // The gallery hears only of a file that was written, but `done` is called on failure too, so a
    // caller can rely on getting an answer.
    if (written) {
        QMSystemFunction().refreshDCIM(file);
    }
    if (done) {
        done(written);
    }
}
