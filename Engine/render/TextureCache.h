#pragma once
// Pictures by path: each file is decoded and uploaded once and shared by everything that shows it. Pictures up to
// 256 x 256 go into shared pages (TextureAtlas.h) so that sprites of different pictures batch.
// Files are found through FileUtils' search paths; a missing or unreadable file is reported there once per attempt.

#include "core/Ref.h"
#include "render/TextureAtlas.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qe {

class Image;
class Texture2D;

class TextureCache
{
public:
    static TextureCache* getInstance();

    // The texture of a picture file; null when it cannot be found or decoded.
    Texture2D* addImage(const std::string& path);
    // Uploads a decoded picture under `key`, replacing what the key held.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* textureForKey(const std::string& key) const;
    // Forgets the key's texture (whoever holds it keeps it): call before a file is rewritten.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops every texture that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    // Starts decoding pictures on worker threads, so that a later addImage of them only uploads.
    void preload(const std::vector<std::string>& paths);
    // Waits until every worker has finished: no decoding thread outlives the game.
    void finishPreloading();

private:
    struct Decoded;
    TextureCache() = default;
    Ref<Texture2D> upload(const Image& image);

    std::map<std::string, Ref<Texture2D>> textures_;
    std::map<std::string, std::shared_future<std::shared_ptr<Decoded>>> pending_;
    std::vector<std::future<void>> workers_;
    TextureAtlas atlas_;
};

} // namespace qe
