#pragma once
// The reference frame both benchmarks draw, at 640 x 960: one opaque full-screen picture, three blended pictures of
// 520 x 520 and 500 blended pictures of 36 x 36. Pictures are RGBA rows, top first; their alpha is 0 or 255, so
// straight and premultiplied colours are the same.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kBig = 520, kSmall = 36;
constexpr int kBigCount = 3, kSmallCount = 500;
constexpr int kWarmUpFrames = 20, kFrames = 300;

struct Picture
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// An opaque gradient, or a disc on a transparent margin.
inline Picture makePicture(int width, int height, bool opaque)
{
    Picture picture{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            bool inside = opaque || dx * dx + dy * dy < 0.2f;
            p[0] = inside ? static_cast<uint8_t>(255 * x / width) : 0;
            p[1] = inside ? static_cast<uint8_t>(255 * y / height) : 0;
            p[2] = inside ? 160 : 0;
            p[3] = inside ? 255 : 0;
        }
    }
    return picture;
}

// Bottom-left corners, in points from the frame's bottom left.
struct Corner
{
    float x, y;
};

inline Corner bigCorner(int i)
{
    return {60.0f + i * 10, 40.0f + i * 200};
}

inline Corner smallCorner(int i)
{
    return {static_cast<float>((i * 37) % (kWidth - kSmall)), static_cast<float>((i * 53) % (kHeight - kSmall))};
}

} // namespace bench
