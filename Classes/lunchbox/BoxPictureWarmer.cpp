#include "BoxPictureWarmer.h"

#include "render/TextureCache.h"

using namespace qe;

bool BoxPictureWarmer::init(std::vector<std::string> files, float held)
{
    files_ = std::move(files);
    held_ = held;
    setName(kName);
    return true;
}

void BoxPictureWarmer::onAdd()
{
    TextureCache::getInstance()->preload(files_, held_);
}

void BoxPictureWarmer::update(float)
{
    if (done()) {
        return;
    }
    // A missing picture is reported once here and again by whoever asks for it.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(files_[next_], held_)) {
        textures_.emplace_back(texture);
    }
    ++next_;
}
