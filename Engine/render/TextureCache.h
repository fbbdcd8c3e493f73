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
    // A reduced twin of a picture that is only ever shown at `scale` of its size or smaller (at most 1): it holds
    // that share of the texels yet measures, and answers `path()`, as the picture does. Twins of one file at
    // different scales are kept apart, and apart from the file's own texture.
    Texture2D* addImage(const std::string& path, float scale);
    // Uploads a decoded picture under `key`, replacing what the key held.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* textureForKey(const std::string& key) const;
    // Forgets the key's texture and its reduced twins (whoever holds them keeps them): call before a file is
    // rewritten.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops every texture that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    // Starts decoding pictures on worker threads, so that a later addImage of them only uploads.
    // With `scale` below 1, their reduced twins, shrunk on the workers too.
    void preload(const std::vector<std::string>& paths, float scale = 1);
    // Waits until every worker has finished: no decoding thread outlives the game.
    void finishPreloading();

private:
    struct Decoded;
    TextureCache() = default;
    Ref<Texture2D> upload(const Image& image);
    Texture2D* load(const std::string& path, float scale);

    std::map<std::string, Ref<Texture2D>> textures_;
    std::map<std::string, std::shared_future<std::shared_ptr<Decoded>>> pending_;
    std::vector<std::future<void>> workers_;
    TextureAtlas atlas_;
};

} // namespace qe
