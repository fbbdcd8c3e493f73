#include "render/TextureCache.h"

#include "render/Image.h"
#include "render/Texture2D.h"
#include "storage/FileUtils.h"

#include <atomic>
#include <chrono>

namespace qe {

// A picture decoded off the main thread: plain data, as counted objects belong to the main thread.
namespace {
constexpr size_t kDecodeThreads = 3;
}

struct TextureCache::Decoded
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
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
    if (auto found = textures_.find(path); found != textures_.end()) {
        return found->second;
    }
    Ref<Image> image = create<Image>();
    bool decoded = false;
    if (auto ahead = pending_.find(path); ahead != pending_.end()) {
        std::shared_ptr<Decoded> result = ahead->second.get();
        pending_.erase(ahead);
        decoded = result && image->init(result->width, result->height, std::move(result->pixels));
    } else {
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        decoded = !full.empty() && image->initWithFile(full);
    }
    if (!decoded) {
        FileUtils::getInstance()->reportMissing(path);
        return nullptr;
    }
    return addImage(image, path);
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
    textures_.erase(key);
    pending_.erase(key);
}

void TextureCache::removeTexture(Texture2D* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    atlas_.dropEmptyPages();
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
    pending_.clear();
    atlas_.dropEmptyPages();
}

void TextureCache::preload(const std::vector<std::string>& paths)
{
    struct Job
    {
        std::string full;
        std::promise<std::shared_ptr<Decoded>> result;
    };
    Image::readyDecoders();
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const std::string& path : paths) {
        if (textures_.count(path) || pending_.count(path)) {
            continue;
        }
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (full.empty()) {
            continue; // reported when it is really asked for
        }
        jobs->push_back(Job{full, {}});
        pending_[path] = jobs->back().result.get_future().share();
    }
    std::erase_if(workers_, [](std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto next = std::make_shared<std::atomic<size_t>>(0);
    const size_t threads = std::min<size_t>(jobs->size(), kDecodeThreads);
    for (size_t t = 0; t < threads; ++t) {
        workers_.push_back(std::async(std::launch::async, [jobs, next] {
            for (size_t i = (*next)++; i < jobs->size(); i = (*next)++) {
                auto decoded = std::make_shared<Decoded>();
                if (!Image::decodeFile((*jobs)[i].full, decoded->width, decoded->height, decoded->pixels)) {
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
