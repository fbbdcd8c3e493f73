// The overlay's rows: an app's icon, text and badge; a tap on a row opens its store page.
#include "list/IconListCrossManager.h"

#include "server/HttpConst.h"
#include "server/PictureCache.h"
#include "systemfunction/QMSystemFunction.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "render/ClippingNode.h"
#include "render/Label.h"
#include "render/Sprite.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <fmt/format.h>

namespace {

const char* const kFont = "popLayer/GROBOLD.ttf";
constexpr float kFontSize = 20;
constexpr float kHolderSide = 136;
constexpr int kBadgeZ = 100;
constexpr int kHolderZ = 10000;
constexpr float kFadeIn = 0.25f;

// The measures of a row that differ between the two orientations.
struct RowLook
{
    qe::Size size;
    float textWidth;
    float textX;
    float iconScale;
};

RowLook rowLook()
{
    if (HttpConst::getIsDirect() == 1) {
        // The 136 holder at half scale is 68 high and fits the 84 high row; the text runs from 100
        // to 500 of 650. In the other layout it stays at full size and the text runs from 138 to
        // 388 of 500.
        return {qe::Size(650, 84), 400, 100, 0.5f};
    }
    return {qe::Size(500, 135), 250, 138, 1.0f};
}

// The holder with its masked, still empty picture sprite.
qe::Sprite* addIconHolder(qe::Node* row, const RowLook& look)
{
    qe::Node* holder = qe::Node::create();
    holder->setContentSize(qe::Size(kHolderSide, kHolderSide));
    holder->setAnchorPoint(qe::Vec2(0, 0.5f));
    holder->setPosition(qe::Vec2(0, look.size.height / 2));
    holder->setScale(look.iconScale);
    row->addChild(holder, kHolderZ);
    qe::Vec2 centre(kHolderSide / 2, kHolderSide / 2);
    qe::Sprite* mask = qe::Sprite::create("cross/k3.png");
    if (mask) {
        mask->setPosition(centre);
    }
    qe::ClippingNode* clip = qe::ClippingNode::create(mask);
    clip->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    clip->setAlphaThreshold(0.05f);
    clip->setContentSize(holder->contentSize());
    clip->setPosition(centre);
    holder->addChild(clip);
    qe::Sprite* picture = qe::Sprite::create();
    picture->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    clip->addChild(picture);
    return picture;
}

void showPicture(qe::Sprite* picture, qe::Texture2D* texture)
{
    picture->setTexture(texture);
    // The shown area is fixed at 114 by 114, whatever the size of the texture.
    picture->setTextureRect(qe::Rect(0, 0, IconListCrossManager::kPictureSide, IconListCrossManager::kPictureSide));
    picture->setPosition(qe::Vec2(kHolderSide / 2, kHolderSide / 2));
    picture->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    picture->setOpacity(0);
    picture->runAction(qe::FadeIn::create(kFadeIn));
}

} // namespace

void IconListCrossManager::addRow(qe::ListView* list, const IconData& app, int index)
{
    RowLook look = rowLook();
    qe::Layout* row = qe::Layout::create();
    row->setBackGroundImageScale9Enabled(true);
    row->setBackGroundImage(HttpConst::getIsDirect() == 1 ? "cross/h/bth_1.png" : "cross/bth_1.png");
    row->setTouchEnabled(true);
    row->setContentSize(look.size);

    if (qe::Sprite* badge = qe::Sprite::create("cross/free.png")) {
        badge->setAnchorPoint(qe::Vec2(1, 0.5f));
        badge->setScale(0.6f);
        badge->setPosition(qe::Vec2(look.size.width - 25, look.size.height / 2));
        row->addChild(badge, kBadgeZ);
    }
    std::string info = fmt::format("app info {}", app.appinfo);
    qe::log("{}", info);
    qe::Label* text = qe::Label::create(info, kFont, kFontSize, qe::Size(look.textWidth, 0), qe::TextHAlignment::Left,
                                        qe::TextVAlignment::Top);
    text->setTextColor(qe::Color4B(0, 0, 0, 255));
    text->setAnchorPoint(qe::Vec2(0, 0.5f));
    text->setPosition(qe::Vec2(look.textX, look.size.height / 2));
    row->addChild(text);

    // Held weakly because the row, and the sprite with it, may be gone before the picture arrives.
    qe::Weak<qe::Sprite> picture = addIconHolder(row, look);
    // The row's place in the list equals its index in rows_, and onRowSelected() relies on this to
    // find the app.
    list->insertCustomItem(row, index);

    // Copied now, because overlay_ may have moved on to a newer overlay by the time either answer
    // comes.
    int overlay = overlay_;
    PictureCache::show(
        app.moregameicon, HttpConst::birchUrlHead, "",
        [picture, overlay](qe::Texture2D* texture) {
            IconListCrossManager* self = getInstance();
            // All three must hold: the overlay is not closed, it is still the same one, and the
            // sprite is alive. Otherwise the picture is dropped and not counted.
            if (self->closed_ || overlay != self->overlay_ || !picture.get()) {
                return;
            }
            showPicture(picture.get(), texture);
            self->onIconDone(overlay);
        },
        [overlay] { getInstance()->onIconDone(overlay); });
}

void IconListCrossManager::onIconDone(int overlay)
{
    if (overlay != overlay_) {
        return;
    }
    ++iconNum;
    qe::Node* closer = closeButton_.get();
    // With three rows, two pictures and one failure bring the count to 3 and reveal the button.
    // This relies on each row reporting once.
    if (closer && iconNum == static_cast<int>(rows_.size())) {
        closer->setVisible(true);
    }
}

void IconListCrossManager::onRowSelected(qe::ListView* list)
{
    int index = list->getCurSelectedIndex();
    // Guards the lookup below against a selection that matches no row, including a negative index.
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        return;
    }
    QMSystemFunction().openUrl(rows_[static_cast<size_t>(index)].storeurl);
    // The flag stays false while the overlay is open, until close() sets it to true.
    HttpConst::setIsCanShowAd(false);
}
