#include "eating_fixture.h"

#include "PicHelp.h"

#include "render/RenderTexture.h"
#include "render/Sprite.h"

namespace {

using OpaqueSpanTest = EatingTest;

// A picture of 4 columns and 6 rows, drawn into a target and read back column by column.
TEST_F(OpaqueSpanTest, EachColumnGivesItsFirstAndLastOpaqueRowAsHeights)
{
    // Alpha per row (from the top) of each column.
    const uint8_t columns[4][6] = {
        {0, 0, 0, 0, 0, 0},           // none: 0 and 0
        {255, 0, 0, 0, 0, 0},         // only the top row: H and H
        {0, 0, 0, 0, 0, 255},         // only the bottom row: 1 and 1
        {150, 151, 0, 200, 255, 150}, // 150 is not opaque
    };
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 6; ++y) {
        for (const auto& column : columns) {
            pixels.insert(pixels.end(), {255, 255, 255, column[y]});
        }
    }
    const std::string path = (folder / "columns.png").string();
    ASSERT_TRUE(qe::create<qe::Image>(4, 6, std::move(pixels))->saveToFile(path));
    qe::Ref<qe::Sprite> picture = qe::Sprite::create(path);
    picture->setAnchorPoint({0, 0});
    qe::Ref<qe::RenderTexture> target = qe::RenderTexture::create(4, 6);
    target->beginWithClear(*director->renderer(), 0, 0, 0, 0);
    target->visitNode(*director->renderer(), picture);
    target->end();

    std::vector<int> tops{7, 7}, bottoms{7};
    PicHelp::caluteImage(target, tops, bottoms);
    EXPECT_EQ(tops, (std::vector<int>{0, 6, 1, 5}));
    EXPECT_EQ(bottoms, (std::vector<int>{0, 6, 1, 2}));
}

} // namespace
