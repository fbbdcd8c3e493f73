// The pictures the child made, in the box: the decorated corn plate and the cheese-and-potato dish's decoration
// count only when their file decodes; a missing, cut-short or foreign file falls back to the default corn plate or
// to the dish undecorated, on the plate and in the box alike.
#include "play/lunchbox/pack_fixture.h"

#include "LunchContents.h"

#include "render/Image.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace {

// A disc of `rgb` on a clear picture, as the child's drawings are.
void writeDisc(const std::string& path, int width, int height, uint32_t rgb)
{
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
            bool inside = std::hypot(x - width / 2.0, y - height / 2.0) < std::min(width, height) * 0.4;
            p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb), p[3] = inside ? 255 : 0;
        }
    }
    // Not a counted object of the game's: the tests compare those.
    qe::Image image;
    image.init(width, height, std::move(pixels));
    ASSERT_TRUE(image.saveToFile(path));
}

void cutShort(const std::string& path)
{
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

void writeText(const std::string& path)
{
    std::ofstream(path) << "not a picture";
}

class PackPicturesTest : public PackPlay
{
protected:
    void packWithADrag(const std::string& dish, const std::string& entering)
    {
        openPacking(dish);
        look(dish + "-own-0-waits");
        dragIntoBox(entering);
        seconds(3.2f);
        look(dish + "-own-1-packed");
    }
};

TEST_F(PackPicturesTest, AFileCountsAsTheChildsPictureOnlyWhenItDecodes)
{
    const std::string corn = writable("cron.png");
    const std::string decoration = writable("fileImage.png");
    struct Case
    {
        const char* what;
        std::function<void(const std::string&)> spoil;
        bool own;
    };
    const Case cases[] = {
        {"whole", [](const std::string&) {}, true},
        {"cut short", cutShort, false},
        {"not a picture", writeText, false},
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }, false},
    };
    for (const Case& c : cases) {
        writeDisc(corn, 500, 500, 0xffd633);
        writeDisc(decoration, 300, 260, 0xff6f9a);
        c.spoil(corn);
        c.spoil(decoration);
        EXPECT_EQ(LunchContents::cornPicture(), c.own ? corn : "stagedeck/PNG/cron/04/plate_cron.png") << c.what;
        EXPECT_EQ(LunchContents::decorationPicture(), c.own ? decoration : "") << c.what;
    }
}

TEST_F(PackPicturesTest, TheChildsCornAndDecorationGoIntoTheBoxAndAnUndecoratedDishGoesAlone)
{
    writeDisc(writable("cron.png"), 500, 500, 0xffd633);
    packWithADrag("corn", "add_cron");
    EXPECT_EQ(picture("box_cron"), writable("cron.png"));

    packWithADrag("cheesy", "add_cheesy");
    EXPECT_TRUE(shown("cheesy"));
    EXPECT_FALSE(shown("cheesy_image"));
    EXPECT_FALSE(shown("plate_cheesy_image"));

    send("packed cheesy 0");
    writeDisc(writable("fileImage.png"), 300, 260, 0xff6f9a);
    openPacking("cheesy");
    EXPECT_TRUE(shown("plate_cheesy_image"));
    EXPECT_EQ(picture("plate_cheesy_image"), writable("fileImage.png"));
    EXPECT_FALSE(shown("cheesy_image"));
    dragIntoBox("add_cheesy");
    seconds(3.2f);
    look("cheesy-decorated-packed");
    EXPECT_TRUE(shown("cheesy_image"));
    EXPECT_FALSE(shown("plate_cheesy_image"));
    EXPECT_EQ(picture("cheesy_image"), writable("fileImage.png"));
}

} // namespace
