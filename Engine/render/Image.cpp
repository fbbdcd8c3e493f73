/*
 * Moves pictures between files or memory and one tightly packed RGBA array. Decoding goes through
 * an SDL surface that is converted and copied out, whatever format the source had. Saving wraps a
 * copy of the array in a surface, encodes it under a temporary name and renames it into place. The
 * pixel methods index without checks and count on the array matching the width and height.
 */
#include "render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qe {

namespace {

// Takes ownership of the decoded surface and frees it even when the conversion fails. A null
// surface or a failed conversion leaves the outputs untouched.
bool takeSurface(SDL_Surface* decoded, int& width, int& height, std::vector<uint8_t>& pixels)
{
    if (!decoded) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        // Surface rows may be padded, so the source steps by pitch while the packed target steps
        // by width * 4.
        std::memcpy(&pixels[static_cast<size_t>(y) * width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return width > 0 && height > 0;
}

bool isJpegName(const std::string& path)
{
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "jpg" || ext == "jpeg";
}

bool syncFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    // fsync also covers what the encoder wrote through its own, already closed handle. It has to
    // come before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool Image::init(int width, int height)
{
    // Negative sizes count as 0 here, since converting them to size_t would ask for a huge buffer;
    // the other init then refuses them.
    return init(width, height, std::vector<uint8_t>(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4));
}

bool Image::init(int width, int height, std::vector<uint8_t> pixels)
{
    // The size must match exactly: 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::initWithFile(const std::string& path)
{
    return decodeFile(path, width_, height_, pixels_);
}

void Image::readyDecoders()
{
    // A static local is initialised once, even with several threads calling, so later calls do
    // nothing.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)ready;
}

bool Image::decodeFile(const std::string& path, int& width, int& height, std::vector<uint8_t>& pixels)
{
    return takeSurface(IMG_Load(path.c_str()), width, height, pixels);
}

bool Image::initWithData(const uint8_t* data, size_t size)
{
    if (!data || size == 0) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream. The stream reads the caller's bytes in place, so
    // they must stay valid until this returns.
    return takeSurface(IMG_Load_RW(rw, 1), width_, height_, pixels_);
}

bool Image::saveToFile(const std::string& path, bool flipped) const
{
    if (pixels_.empty()) {
        return false;
    }
    // The surface made below borrows this buffer instead of copying it, so rows must outlive the
    // surface. Flipping works on the copy too, which leaves this picture unchanged.
    std::vector<uint8_t> rows = pixels_;
    if (flipped) {
        Image copy;
        copy.init(width_, height_, rows);
        copy.flipVertically();
        rows = std::move(copy.pixels_);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    const std::string temporary = path + ".part";
    int status = -1;
    if (isJpegName(path)) {
        // JPEG has no alpha: flatten onto the colours as they are.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        if (rgb) {
            status = IMG_SaveJPG(rgb, temporary.c_str(), 90);
            SDL_FreeSurface(rgb);
        }
    } else {
        status = IMG_SavePNG(surface, temporary.c_str());
    }
    SDL_FreeSurface(surface);
    // The steps run in order and stop at the first failure: encode, flush, rename. Any failure
    // removes the temporary file and leaves the old one in place.
    if (status != 0 || !syncFile(temporary) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

uint32_t Image::pixel(int x, int y) const
{
    // The position must lie inside the picture. Red lands in the top byte, so opaque red reads as
    // 0xFF0000FF.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::isOpaque() const
{
    for (size_t i = 3; i < pixels_.size(); i += 4) {
        if (pixels_[i] != 255) {
            return false;
        }
    }
    return true;
}

void Image::flipVertically()
{
    const size_t stride = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> row(stride);
    // Swapping stops at half the height, so an odd middle row stays put: with 5 rows, 0 swaps with
    // 4 and 1 with 3.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* top = &pixels_[y * stride];
        uint8_t* bottom = &pixels_[(height_ - 1 - y) * stride];
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
}

} // namespace qe
