/*
 * Turns picture paths into shared textures, with decoding optionally done ahead by workers. load
 * looks first among finished textures, then among pending decodes, and only then reads the file
 * itself; addImage uploads the result to an atlas page or a texture of its own and stores it under
 * its key. Workers touch only their jobs and plain decoded data, not the maps, which are therefore
 * used without a lock. Returned pointers are plain: they last while the cache or another holder
 * keeps a reference.
 */
#include "render/TextureCache.h"

#include "render/Image.h"
#include "render/PixelOps.h"
#include "render/Texture2D.h"
#include "storage/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace qe {

// A picture decoded off the main thread: plain data, as counted objects belong to the main thread.
namespace {
// A limit for each preload call: workers of an earlier call may still be running beside them.
constexpr size_t kDecodeThreads = 3;

// A twin's key: the file's with the scale in thousandths, so that nearby scales of one picture share a twin.
std::string keyOf(const std::string& path, float scale)
{
    // With scale 0.5 "a.png" becomes "a.png@500"; 0.3336 and 0.3341 both round to 334 and share a
    // twin.
    return scale >= 1 ? path : path + "@" + std::to_string(std::lround(scale * 1000));
}
} // namespace

// `pixels` hold `width` x `height` texels of a picture of `pictureWidth` x `pictureHeight`.
struct TextureCache::Decoded
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    int pictureWidth = 0, pictureHeight = 0;

    bool decode(const std::string& full, float scale)
    {
        if (!Image::decodeFile(full, width, height, pixels)) {
            return false;
        }
        pictureWidth = width;
        pictureHeight = height;
        if (scale < 1) {
            // At least one texel a side is kept: 3 x 200 at 0.1 becomes 1 x 20, not 0 x 20.
            const int toWidth = std::max(1, int(std::lround(width * scale)));
            const int toHeight = std::max(1, int(std::lround(height * scale)));
            pixels = reduce(pixels, width, height, toWidth, toHeight);
            width = toWidth;
            height = toHeight;
        }
        return true;
    }
};

TextureCache* TextureCache::getInstance()
{
    static TextureCache cache;
    return &cache;
}

Ref<Texture2D> TextureCache::upload(const Image& image)
{
    if (Ref<Texture2D> packed = atlas_.pack(image)) {
        return packed;
    }
    Ref<Texture2D> texture = create<Texture2D>(image);
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    return load(path, 1);
}

Texture2D* TextureCache::addImage(const std::string& path, float scale)
{
    return load(path, std::min(scale, 1.0f));
}

Texture2D* TextureCache::load(const std::string& path, float scale)
{
    const std::string key = keyOf(path, scale);
    if (auto found = textures_.find(key); found != textures_.end()) {
        return found->second;
    }
    std::shared_ptr<Decoded> decoded;
    if (auto ahead = pending_.find(key); ahead != pending_.end()) {
        // Waits if the worker has not finished. The entry is used up at once because its pixels
        // are moved out below; a null result means decoding failed, and the next request reads the
        // file afresh.
        decoded = ahead->second.get();
        pending_.erase(ahead);
    } else {
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        decoded = std::make_shared<Decoded>();
        if (full.empty() || !decoded->decode(full, scale)) {
            decoded = nullptr;
        }
    }
    Ref<Image> image = create<Image>();
    if (!decoded || !image->init(decoded->width, decoded->height, std::move(decoded->pixels))) {
        FileUtils::getInstance()->reportMissing(path);
        return nullptr;
    }
    Texture2D* texture = addImage(image, key);
    if (texture && scale < 1) {
        // The upload saw only the reduced size, so the picture's full size is put back here, and
        // the path then replaces the twin's key that addImage stored.
        texture->standFor(decoded->pictureWidth, decoded->pictureHeight);
        texture->setPath(path);
    }
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (!image || image->width() == 0) {
        return nullptr;
    }
    Ref<Texture2D> texture = upload(*image);
    if (!texture) {
        return nullptr;
    }
    texture->setPath(key);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // "a.png" also matches "a.png@500". Pending decodes go too, or a later load would upload
    // pixels read before the file changed.
    auto keyOrTwin = [&key](const auto& entry) { return entry.first == key || entry.first.starts_with(key + "@"); };
    std::erase_if(textures_, keyOrTwin);
    std::erase_if(pending_, keyOrTwin);
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    // Pictures go first, as each packed one holds its page; the other way round, pages emptied by
    // this call would stay.
    atlas_.dropEmptyPages();
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
    pending_.clear();
    atlas_.dropEmptyPages();
}

void TextureCache::preload(const std::vector<std::string>& paths, float scale)
{
    struct Job
    {
        std::string full;
        float scale;
        std::promise<std::shared_ptr<Decoded>> result;
    };
    Image::readyDecoders();
    auto jobs = std::make_shared<std::vector<Job>>();
    scale = std::min(scale, 1.0f);
    for (const std::string& path : paths) {
        const std::string key = keyOf(path, scale);
        if (textures_.count(key) || pending_.count(key)) {
            continue;
        }
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (full.empty()) {
            continue; // reported when it is really asked for
        }
        jobs->push_back(Job{full, scale, {}});
        // Stored at once, so a path repeated in the list is skipped. The future stays valid when
        // the vector grows, as the shared state moves with the promise.
        pending_[key] = jobs->back().result.get_future().share();
    }
    // Destroying a std::async future blocks until its task ends, so only finished ones are
    // dropped.
    std::erase_if(workers_, [](std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto next = std::make_shared<std::atomic<size_t>>(0);
    const size_t threads = std::min<size_t>(jobs->size(), kDecodeThreads);
    for (size_t t = 0; t < threads; ++t) {
        workers_.push_back(std::async(std::launch::async, [jobs, next] {
            // The shared counter gives each job to one worker; the captured pointers keep jobs and
            // counter alive after preload returns.
            for (size_t i = (*next)++; i < jobs->size(); i = (*next)++) {
                auto decoded = std::make_shared<Decoded>();
                if (!decoded->decode((*jobs)[i].full, (*jobs)[i].scale)) {
                    decoded = nullptr;
                }
                (*jobs)[i].result.set_value(std::move(decoded));
            }
        }));
    }
}

void TextureCache::finishPreloading()
{
    for (std::future<void>& worker : workers_) {
        worker.wait();
    }
    workers_.clear();
}

} // namespace qe
