/*
 * Turns the dish state into picture paths and puts the packed dishes into the nodes of a scene
 * layer. The path methods ask FoodData for the chosen index, or test a file in the writable
 * folder, at every call and keep nothing in between. Where a dish has a picture of its own,
 * initState swaps that picture in before it starts the node's fade.
 */
#include "LunchContents.h"

#include "FoodData.h"

#include "screens/StudioLayer.h"

#include "action/Look.h"
#include "render/Image.h"
#include "scene/Node.h"
#include "storage/FileUtils.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const std::string kCornFile = "cron.png";
const std::string kDecorationFile = "fileImage.png";
const std::string kDefaultCorn = "stagedeck/PNG/cron/04/plate_cron.png";

constexpr float kQuickFade = 0.05f;
constexpr float kCheesyFade = 0.5f;

std::string writable(const std::string& name)
{
    return FileUtils::getInstance()->getWritablePath() + name;
}

// Shows the node at opacity 0 and fades it in; true when the node is there.
bool fadeIn(StudioLayer* layer, const std::string& name, float seconds)
{
    Node* node = layer->getNodeByName(name);
    if (!node) {
        return false;
    }
    node->setVisible(true);
    // The node is already at opacity 0 when it becomes part of the picture, so it does not flash
    // at full strength before the fade's first step.
    node->setOpacity(0);
    node->runAction(FadeIn::create(seconds));
    return true;
}

bool packed(const char* key)
{
    return FoodData::getNameState(key) == 1;
}

} // namespace

bool LunchContents::isPicture(const std::string& path)
{
    // A missing file is answered here without a decode; a file that exists is decoded anew at each
    // call.
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return false;
    }
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    return Image::decodeFile(FileUtils::getInstance()->fullPathForFilename(path), width, height, pixels) && width > 0 &&
           height > 0;
}

std::string LunchContents::cornPicture()
{
    std::string own = writable(kCornFile);
    return isPicture(own) ? own : kDefaultCorn;
}

std::string LunchContents::decorationPicture()
{
    std::string own = writable(kDecorationFile);
    return isPicture(own) ? own : std::string();
}

std::string LunchContents::saucePicture()
{
    // With sauce index 3 this gives "stagedeck/PNG/dec/sauce/3.png".
    return fmt::format("stagedeck/PNG/dec/{0}/{1}.png", "sauce", FoodData::getNameIndex("sauce"));
}

std::string LunchContents::cupPicture()
{
    return fmt::format("stagedeck/PNG/milk/{}.png", FoodData::getNameIndex("milk"));
}

std::string LunchContents::shortStrawPicture()
{
    return fmt::format("stagedeck/PNG/dec/straw/straw_short_{}.png", FoodData::getNameIndex("milk_straw"));
}

void LunchContents::initState(StudioLayer* layer)
{
    if (packed(kCorn)) {
        layer->changeNode("box_cron", cornPicture());
        fadeIn(layer, "box_cron", kQuickFade);
    }
    if (packed(kMilk)) {
        layer->changeNode("milk", cupPicture());
        // The straw only gets its new picture here; the fade below is started on "milk" alone.
        layer->changeNode("milk_straw", shortStrawPicture());
        fadeIn(layer, "milk", kQuickFade);
    }
    if (packed(kChicken)) {
        layer->changeNode("sauce", saucePicture());
        fadeIn(layer, "sauce", kQuickFade);
        fadeIn(layer, "chicken", kQuickFade);
    }
    if (packed(kCheesy)) {
        fadeIn(layer, "cheesy", kCheesyFade);
        std::string decoration = decorationPicture();
        // An empty path leaves "cheesy_image" neither changed nor faded in, while the dish itself
        // still shows.
        if (!decoration.empty()) {
            layer->changeNode("cheesy_image", decoration);
            fadeIn(layer, "cheesy_image", kQuickFade);
        }
    }
}
