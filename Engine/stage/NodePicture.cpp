#include "stage/NodePicture.h"

#include "render/Sprite.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "storage/FileUtils.h"

namespace qe {

void setNodePicture(Node* node, const std::string& picture)
{
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) {
        return;
    }
    if (isFramePicture(picture)) {
        sprite->setSpriteFrame(picture);
    } else {
        sprite->setTexture(picture);
    }
}

bool isFramePicture(const std::string& picture)
{
    return !FileUtils::getInstance()->isFileExist(picture) && SpriteFrameCache::getInstance()->hasSpriteFrame(picture);
}

Texture2D* keepPicture(const std::string& path)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!frames->addPicture(path)) {
        return nullptr;
    }
    SpriteFrame* frame = frames->spriteFrameByName(path);
    return frame ? frame->texture() : nullptr;
}

} // namespace qe
