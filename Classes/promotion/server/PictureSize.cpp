/*
 * Finds a picture's size by reading its leading bytes, without a decoder. The PNG reader goes
 * first and its signature test turns a JPEG away at once; the JPEG reader then walks the marker
 * segments until one holds the size. Both check the byte count before they read.
 */
#include "server/PictureSize.h"

#include <cstring>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Takes the highest byte first, so 0x01 0x2C gives 300. Four bytes are the most that fit, and the
// caller must have checked that they exist.
uint32_t bigEndian(const uint8_t* at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | at[i];
    }
    return value;
}

bool readPng(const uint8_t* data, size_t size, PictureSize& out)
{
    // The first chunk is IHDR: its width and height follow the signature, the length and the type.
    if (size < 24 || std::memcmp(data, kPngSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    uint32_t width = bigEndian(data + 16, 4);
    uint32_t height = bigEndian(data + 20, 4);
    // The upper bound keeps the casts to int from turning negative.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        return false;
    }
    out = {int(width), int(height)};
    return true;
}

// Start-of-frame markers carry the size; 0xC4 (tables), 0xC8 (reserved) and 0xCC (arithmetic) do not.
bool isFrameStart(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpeg(const uint8_t* data, size_t size, PictureSize& out)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return false;
    }
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) {
            return false;
        }
        uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length follows
            at += 2;
            continue;
        }
        size_t length = bigEndian(data + at + 2, 2);
        if (length < 2) {
            return false;
        }
        if (isFrameStart(marker)) {
            // The loop guarantees four bytes only, while the height and width end nine bytes past
            // the marker's start.
            if (at + 9 > size) {
                return false;
            }
            int height = int(bigEndian(data + at + 5, 2));
            int width = int(bigEndian(data + at + 7, 2));
            out = {width, height};
            // `out` is already written here, so its content counts only when the result is true.
            return width > 0 && height > 0;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return false;
}

} // namespace

bool PictureSize::read(const uint8_t* data, size_t size, PictureSize& out)
{
    return data && (readPng(data, size, out) || readJpeg(data, size, out));
}
