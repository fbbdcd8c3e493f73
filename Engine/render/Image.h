#pragma once
// A decoded picture in memory: RGBA, 8 bits a channel, straight alpha, rows from the top.
// Decodes what SDL2_image reads; writes PNG or JPEG (chosen by the file's extension).

#include "core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

class Image : public Object
{
public:
    Image() = default;

    bool init() { return true; }
    // An empty (transparent) picture of the size.
    bool init(int width, int height);
    // Takes straight-alpha RGBA rows from the top.
    bool init(int width, int height, std::vector<uint8_t> pixels);

    // Decodes a file; false (no log) when it is missing or not a picture.
    bool initWithFile(const std::string& path);
    bool initWithData(const uint8_t* data, size_t size);

    // Writes PNG or JPEG by the extension (".jpg"/".jpeg", any case; anything else is PNG). With `flipped` the rows
    // go out bottom first. The file is written to a temporary name and renamed, so a crash leaves the old file.
    bool saveToFile(const std::string& path, bool flipped = false) const;

    // Decodes a file into straight RGBA rows without making an object, so any thread may call it once
    // `readyDecoders` has run on the main thread.
    static bool decodeFile(const std::string& path, int& width, int& height, std::vector<uint8_t>& pixels);
    // Loads the PNG and JPEG decoders now rather than at the first picture, which may be on another thread.
    static void readyDecoders();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // The RGBA of one pixel, (0, 0) at the top left.
    uint32_t pixel(int x, int y) const;
    uint8_t alphaAt(int x, int y) const { return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3]; }

    // Every pixel fully opaque.
    bool isOpaque() const;
    // Rows bottom first becomes rows top first and back.
    void flipVertically();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

} // namespace qe
