/*
 * Keeps named lists of nodes in static storage and turns a decoration's category and number into
 * picture paths. The two path builders share one numbering, so the order in which icons are listed
 * has to match the way a number is split into cup and variant.
 */
#include "meltbakeFoodData.h"

#include "pictures/FilePathUtil.h"

#include "storage/FileUtils.h"

#include <fmt/format.h>

std::unordered_map<std::string, meltbakeFoodData::Nodes> meltbakeFoodData::decorations;
int meltbakeFoodData::fireSoundIndex = -1;

namespace {
const std::string kNoIcon = "ui/decorate/no.png";
const std::string kIconFolder = "meltbake/PNG/dec/icon/";
} // namespace

void meltbakeFoodData::addDecoration(const std::string& name, qe::Node* node)
{
    // The first add under a name creates its list; later ones append, and a node added twice is
    // listed twice.
    decorations[name].emplace_back(node);
}

void meltbakeFoodData::eraseDecoration(const std::string& name)
{
    decorations.erase(name);
}

meltbakeFoodData::Nodes meltbakeFoodData::getDecoration(const std::string& name)
{
    // Searching with find keeps a mere read from creating an empty entry.
    auto found = decorations.find(name);
    return found == decorations.end() ? Nodes{} : found->second;
}

void meltbakeFoodData::clearDecoration()
{
    decorations.clear();
}

std::vector<std::string> meltbakeFoodData::getIconPath(const std::string& category)
{
    std::vector<std::string> paths{kNoIcon};
    if (category == kDrink) {
        for (int cup = 1; cup <= kDrinkCups; ++cup) {
            for (int variant = 0; variant < kDrinkVariants; ++variant) {
                paths.push_back(fmt::format("meltbake/PNG/dec/icon/drink/cup{}_{}.png", cup, variant));
            }
        }
        return paths;
    }
    std::string folder = kIconFolder + category;
    int count = FilePathUtil::getFileNum(folder);
    // The files are taken to be numbered from 0 without gaps.
    for (int i = 0; i < count; ++i) {
        paths.push_back(fmt::format("{}/{}.png", folder, i));
    }
    return paths;
}

std::vector<std::string> meltbakeFoodData::getDecorationPath(const std::string& category, int k)
{
    if (category != kDrink) {
        return {fmt::format("meltbake/PNG/dec/{}/{}.png", category, k)};
    }
    // Undoes the order of getIconPath: k = 7 gives cup 7 / 5 + 1 = 2 and variant 7 % 5 = 2, whose
    // icon stands at index 8 of that list, after the leading kNoIcon entry.
    int cup = k / kDrinkVariants + 1;
    int variant = k % kDrinkVariants;
    std::string drink = fmt::format("meltbake/PNG/dec/drink/cup{0}/cup{0}_{1}.png", cup, variant);
    // The drink picture may be named with an underscore or a hyphen; the hyphen form is the
    // fallback.
    if (!qe::FileUtils::getInstance()->isFileExist(drink)) {
        drink = fmt::format("meltbake/PNG/dec/drink/cup{0}/cup{0}-{1}.png", cup, variant);
    }
    return {drink, fmt::format("meltbake/PNG/dec/drink/cup{0}/cup{0}down.png", cup),
            fmt::format("meltbake/PNG/dec/drink/cup{0}/cup{0}up.png", cup)};
}
