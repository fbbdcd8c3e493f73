#pragma once
// A real GL ES 2 context for the drawing tests: SDL's offscreen video driver, depth 24 and stencil 8, as the
// game's own window asks for. One context for the whole test program.

#include "common/temp_folder.h"
#include "core/Ref.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qe::test {

class GLTest : public ::testing::Test
{
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 128;

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the queued frame and reads the window back, upright.
    Ref<Image> frame();

    static Renderer& renderer();

    // RGBA of an image pixel, (0, 0) at the top left, as a readable struct.
    struct Rgba
    {
        int r, g, b, a;
    };
    static Rgba at(const Image& image, int x, int y);
    // A point of the window given in world points (y up): its pixel in an upright frame.
    static Rgba atWorld(const Image& image, int x, int y) { return at(image, x, image.height() - 1 - y); }
};

// A drawing test with a folder of its own for the files it writes; the texture cache is emptied after each test.
class GLFileTest : public GLTest
{
protected:
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    TempFolder folder_{"render"};
};

// A solid picture of one colour, written to `path` as PNG.
void writeSolidPng(const std::string& path, int width, int height, Color4B color);

} // namespace qe::test
