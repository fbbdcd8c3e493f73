/*
 * Builds picture paths from a category name and a number counted from 0, looking at stored files
 * only to count icons and to choose an ending.
 */
#include "pictures/CategoryReader.h"

#include "pictures/FilePathUtil.h"

#include "storage/FileUtils.h"

std::vector<std::string> CategoryReader::getIconPath(const std::string& category)
{
    std::string folder = "icon_category/" + category;
    int count = FilePathUtil::getFileNum(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(folder + "/" + category + std::to_string(i) + ".png");
    }
    return paths;
}

std::string CategoryReader::getCategoryPath(const std::string& category, int index)
{
    std::string stem = "category/" + category + "/" + category + std::to_string(index);
    if (qe::FileUtils::getInstance()->isFileExist(stem + ".png")) {
        return stem + ".png";
    }
    // This path comes back unchecked, so it may name no file.
    return stem + ".jpg";
}
