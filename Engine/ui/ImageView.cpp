/*
 * Shows one picture slot as a widget and keeps its sprite fitted to the content size, which either
 * follows each loaded picture or stays as given.
 */
#include "ui/ImageView.h"

#include "render/Scale9Sprite.h"

namespace qe {

ImageView* ImageView::create()
{
    return qe::create<ImageView>();
}

ImageView* ImageView::create(const std::string& file, TextureResType type)
{
    return qe::create<ImageView>(file, type);
}

bool ImageView::init()
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    addRenderer(picture_.sprite);
    return true;
}

bool ImageView::init(const std::string& file, TextureResType type)
{
    if (!init()) {
        return false;
    }
    loadTexture(file, type);
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type)
{
    // Setting the size also fits the sprite. The other branch keeps the size, so the sprite is
    // fitted to it directly.
    if (picture_.load(file, type) && adaptToPicture_) {
        setContentSize(picture_.sprite->originalSize());
    } else {
        fitRenderer(picture_.sprite);
    }
}

void ImageView::setScale9Enabled(bool enabled)
{
    picture_.sprite->setScale9Enabled(enabled);
    // Turning scaling off does not resize at once: a 200 x 50 view keeps that size until the next
    // picture loads.
    adaptToPicture_ = !enabled;
    fitRenderer(picture_.sprite);
}

bool ImageView::isScale9Enabled() const
{
    return picture_.sprite->isScale9Enabled();
}

void ImageView::setCapInsets(const Rect& insets)
{
    picture_.sprite->setCapInsets(insets);
}

void ImageView::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    fitRenderer(picture_.sprite);
}

} // namespace qe
