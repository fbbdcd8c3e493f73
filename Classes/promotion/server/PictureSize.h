#pragma once
// The size a PNG or JPEG picture declares in its header, read before decoding so that a picture of absurd size
// from the server is refused without allocating its pixels. Other formats are not taken.

#include <cstddef>
#include <cstdint>

struct PictureSize
{
    int width = 0;
    int height = 0;

    // False when the bytes are neither PNG nor JPEG or declare no size.
    static bool read(const uint8_t* data, size_t size, PictureSize& out);
};
