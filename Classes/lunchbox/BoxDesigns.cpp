/*
 * Turns a design number into picture paths, x offsets and assembled sprites. Each number is
 * clamped before it names a file or indexes a table, so an unchecked stored number does no harm
 * and gives design 1 for pictures and offsets alike. The list gets models built from sprites,
 * while a box from a scene file has the same pictures put on its named nodes.
 */
#include "BoxDesigns.h"

#include "screens/StudioLayer.h"

#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Node.h"

#include <array>
#include <fmt/format.h>

using namespace qe;

namespace {

constexpr int kFrontZ = 10;
constexpr int kInsideZ = 5;
constexpr int kLidZ = 15;

// Index n - 1.
constexpr std::array<float, BoxDesigns::kCount> kCornOffsets{0,   -5,  -5, -5, -5, -5,  -5, -5,
                                                             -10, -10, -5, -5, -5, -15, -15};
constexpr int kDesignNine = 9;
constexpr float kEatingCornNine = -15;
constexpr std::array<float, BoxDesigns::kCount> kMilkOffsets{0,   -25, -25, 0,  -15, -15, -15, -15,
                                                             -15, -15, -15, -5, -15, -15, -15};

// Design 3 with "lid" gives "stagedeck/PNG/box/box3_lid.png"; design 16 would give the file of
// box1.
std::string picture(int n, const char* part)
{
    return fmt::format("stagedeck/PNG/box/box{}_{}.png", BoxDesigns::clamp(n), part);
}

Sprite* spriteOf(const std::string& file, float held)
{
    return Sprite::createWithTexture(TextureCache::getInstance()->addImage(file, held));
}

void addAtCentre(Sprite* parent, const std::string& file, float held, int z)
{
    if (Sprite* part = spriteOf(file, held)) {
        // A child is placed from its parent's corner, so half the parent's size is the centre.
        Size size = parent->contentSize();
        part->setPosition(size.width / 2, size.height / 2);
        parent->addChild(part, z);
    }
}

void moveX(StudioLayer* layer, const std::string& name, float x)
{
    if (Node* node = layer->getNodeByName(name)) {
        node->setPositionX(x);
    }
}

} // namespace

int BoxDesigns::clamp(int n)
{
    return n >= 1 && n <= kCount ? n : 1;
}

std::string BoxDesigns::body(int n)
{
    return picture(n, "0");
}

std::string BoxDesigns::front(int n)
{
    return picture(n, "1");
}

std::string BoxDesigns::inside(int n)
{
    return picture(n, "2");
}

std::string BoxDesigns::openLid(int n)
{
    return picture(n, "lid");
}

std::string BoxDesigns::closedLid(int n)
{
    return picture(n, "lid0");
}

std::vector<std::string> BoxDesigns::listPictures()
{
    std::vector<std::string> files;
    for (int n = 1; n <= kCount; ++n) {
        files.insert(files.end(), {body(n), front(n), inside(n), openLid(n)});
    }
    return files;
}

float BoxDesigns::cornOffset(int n, Screen screen)
{
    n = clamp(n);
    // On the eating screen design 9 gets -15 and its corn stands at 415; the table's -10 puts it
    // at 420 on the choice screen.
    if (n == kDesignNine && screen == Screen::Eating) {
        return kEatingCornNine;
    }
    return kCornOffsets[size_t(n - 1)];
}

float BoxDesigns::milkOffset(int n)
{
    return kMilkOffsets[size_t(clamp(n) - 1)];
}

Sprite* BoxDesigns::createBox(int n, float held)
{
    Sprite* box = spriteOf(body(n), held);
    if (!box) {
        return nullptr;
    }
    addAtCentre(box, front(n), held, kFrontZ);
    addAtCentre(box, inside(n), held, kInsideZ);
    addAtCentre(box, openLid(n), held, kLidZ);
    return box;
}

void BoxDesigns::changeImage(StudioLayer* layer, int n, Screen screen)
{
    layer->changeNode("box", body(n));
    layer->changeNode("box_open", openLid(n));
    layer->changeNode("box_in", inside(n));
    layer->changeNode("box_up", front(n));
    layer->changeNode("box_close", closedLid(n));
    // Set from the fixed base, not from the current place, so changing designs repeatedly adds up
    // no shift: the milk of design 2 stands at 173 - 25 = 148 each time.
    moveX(layer, "cron_bg", kCornX + cornOffset(n, screen));
    moveX(layer, "milk", kMilkX + milkOffset(n));
}
