// The drink recipe's part of the dish state.
#include "FoodData.h"

#include "pictures/FilePathUtil.h"

#include "render/SpriteFrameCache.h"
#include "scene/Node.h"
#include "storage/FileUtils.h"

#include <fmt/format.h>

std::string FoodData::flavor = "grape";
std::string FoodData::_cupName = "watermalon";
// The order differs from flavorNames below: index 1 is vanilla here and strawberry there, so an
// index into one must not be used on the other.
const std::string FoodData::flavors[3] = {"chocolate", "vanilla", "strawberry"};
std::vector<std::string> FoodData::flavorNames = {"chocolate", "strawberry", "vanilla"};
int FoodData::_step = 0;
std::map<std::string, std::vector<qe::Ref<qe::Node>>> FoodData::decorations;

namespace {

constexpr int kMostParts = 9;

// `single` made with n when it exists, then `part` made with n and i for i from 1 while each exists.
template <class Exists>
std::vector<std::string> numberedParts(const char* single, const char* part, int n, Exists exists)
{
    std::vector<std::string> paths;
    // The pattern arrives as a plain pointer, so it is marked as a runtime format; a mismatch with
    // its arguments shows up only when this runs.
    std::string whole = fmt::format(fmt::runtime(single), n);
    if (exists(whole)) {
        paths.push_back(whole);
    }
    for (int i = 1; i <= kMostParts; ++i) {
        std::string path = fmt::format(fmt::runtime(part), n, i);
        // The first gap ends the search. With 3.png, 3_1.png, 3_2.png and 3_4.png present, n = 3
        // gives the first three and never reaches 3_4.png.
        if (!exists(path)) {
            break;
        }
        paths.push_back(path);
    }
    return paths;
}

bool fileExists(const std::string& path)
{
    return qe::FileUtils::getInstance()->isFileExist(path);
}

bool frameExists(const std::string& name)
{
    return qe::SpriteFrameCache::getInstance()->hasSpriteFrame(name);
}

} // namespace

std::vector<std::string> FoodData::getSprinklePath(int n)
{
    return numberedParts("png/dec/sprinkle/{}.png", "png/dec/sprinkle/{}_{}.png", n, fileExists);
}

std::vector<std::string> FoodData::getNutPath(int n)
{
    return numberedParts("png/dec/nut/{}.png", "png/dec/nut/{}_{}.png", n, fileExists);
}

std::vector<std::string> FoodData::getDecorationPath(const std::string& category, int n)
{
    if (category == "sprinkle") {
        return numberedParts("PNG/6/sprinkle/sprinkle{}.png", "PNG/6/sprinkle/sprinkle{}_{}.png", n, frameExists);
    }
    // From here on the path is built without asking whether the file exists, unlike the sprinkles,
    // whose list can come back empty.
    if (category == "cup") {
        return {fmt::format("PNG/6/decorative pattern/{}.png", n)};
    }
    // The category serves as both folder and file prefix: "nut" with 2 gives "PNG/6/nut/nut2.png".
    return {fmt::format("PNG/6/{0}/{0}{1}.png", category, n)};
}

std::vector<std::string> FoodData::getIconPath(const std::string& category)
{
    std::vector<std::string> paths{"ui/decorate/no.png"};
    std::string folder = "PNG/6/icon/" + category;
    // Only the number of files is used, not their names, so the icons must be numbered from 0
    // without gaps: three files give icons 0, 1 and 2 after the "none" icon. A count of 0 leaves
    // that icon alone.
    int count = FilePathUtil::getFileNum(folder);
    for (int i = 0; i < count; ++i) {
        paths.push_back(fmt::format("{}/{}{}.png", folder, category, i));
    }
    return paths;
}

void FoodData::addDecoration(const std::string& name, qe::Node* node)
{
    if (node) {
        // The first node under a name creates its list. The same node added twice is listed twice.
        decorations[name].emplace_back(node);
    }
}

std::vector<qe::Node*> FoodData::getDecoration(const std::string& name)
{
    std::vector<qe::Node*> nodes;
    // A search rather than the index operator, so that asking for an unknown name does not create
    // an empty list.
    auto found = decorations.find(name);
    if (found != decorations.end()) {
        for (const qe::Ref<qe::Node>& node : found->second) {
            // The caller gets bare pointers that hold nothing: after eraseDecoration or
            // clearDecoration they are good only if something else still holds the nodes.
            nodes.push_back(node.get());
        }
    }
    return nodes;
}

void FoodData::eraseDecoration(const std::string& name)
{
    decorations.erase(name);
}

void FoodData::clearDecoration()
{
    decorations.clear();
}
