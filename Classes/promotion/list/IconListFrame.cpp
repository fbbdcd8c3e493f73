// The overlay's frame: root, cover, shade, panel with title, decoration, band, close button and the list.
#include "list/IconListCrossManager.h"

#include "covers/CrossLoadingLayer.h"
#include "server/HttpConst.h"

#include "action/Actions.h"
#include "components/TouchNodeComponent.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "ui/ListView.h"

namespace {

// Cover 50, shade 70 and panel 100 stack from back to front within the root. The decoration and
// band values apply within the panel, where -100 sorts the band below its other children.
constexpr int kRootZ = 50;
constexpr int kCoverZ = 50;
constexpr int kShadeZ = 70;
constexpr int kPanelZ = 100;
constexpr int kDecorZ = 100;
constexpr int kBandZ = -100;
constexpr float kLandscapeLift = 40;

bool landscape()
{
    return HttpConst::getIsDirect() == 1;
}

std::string oriented(const std::string& name)
{
    return (landscape() ? "cross/h/" : "cross/") + name;
}

qe::Sprite* place(const std::string& file, qe::Vec2 anchor, qe::Vec2 at, qe::Node* parent, int z)
{
    qe::Sprite* s = qe::Sprite::create(file);
    // An empty sprite replaces a missing picture, so callers can use the result without a null
    // check; its size may then be zero.
    if (!s) {
        s = qe::Sprite::create();
    }
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

qe::ActionInterval* pulse(float scale, float seconds)
{
    return qe::RepeatForever::create(
        qe::Sequence::create({qe::ScaleTo::create(seconds, scale), qe::ScaleTo::create(seconds, 1.0f)}));
}

} // namespace

void IconListCrossManager::buildFrame()
{
    qe::Director* director = qe::Director::getInstance();
    qe::Size visible = director->visibleSize();
    qe::Vec2 centre = director->visibleOrigin() + qe::Vec2(visible.width / 2, visible.height / 2);

    qe::Node* root = qe::Node::create();
    root->setContentSize(visible);
    // Centred and as large as the visible area, the root gives its children coordinates that start
    // at that area's lower left corner. Their positions therefore leave out the visible origin.
    root->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    root->setPosition(centre);
    director->runningScene()->addChild(root, kRootZ);
    root_ = root;

    if (CrossLoadingLayer* cover = CrossLoadingLayer::create()) {
        root->addChild(cover, kCoverZ);
        cover_ = cover;
    }
    // The shade covers the visible area behind the panel.
    qe::LayerColor* shade = qe::LayerColor::create(qe::Color4B(0, 0, 0, 180), visible.width, visible.height);
    // createIcon() shows it once the panel has been built and its opening animation started.
    shade->setVisible(false);
    root->addChild(shade, kShadeZ);
    shade_ = shade;

    // In a 960 by 640 landscape view the panel's centre is at (480, 360): 320 plus the lift of 40.
    qe::Vec2 panelAt(visible.width / 2, visible.height / 2 + (landscape() ? kLandscapeLift : 0));
    qe::Sprite* panel = place(oriented("bth_.png"), qe::Vec2(0.5f, 0.5f), panelAt, root, kPanelZ);
    panel_ = panel;
    qe::Size size = panel->contentSize();

    // An anchor of 1.5 puts the title's top edge half its own height below the panel's top edge.
    place("cross/m.png", qe::Vec2(0.5f, 1.5f), qe::Vec2(size.width * 0.5f, size.height), panel, kDecorZ);
    qe::Sprite* decoration = place(oriented("bth_0.png"), qe::Vec2(0.5f, 0.8f),
                                   qe::Vec2(size.width * 0.2f, size.height + 10), panel, kDecorZ);
    decoration->runAction(qe::RepeatForever::create(
        qe::Sequence::create({qe::DelayTime::create(2), qe::JumpBy::create(1, qe::Vec2(0, 0), 10, 2)})));

    qe::Vec2 bandAt(size.width / 2, size.height / 2 + (landscape() ? 65 : -30));
    qe::Sprite* band = place(oriented("bth.png"), qe::Vec2(0.5f, 0.5f), bandAt, panel, kBandZ);
    // The band is only ever enlarged: 600 wide in a 750 view gives a scale of 1.25, in height as
    // well. The test above zero covers a missing picture.
    if (band->contentSize().width > 0 && band->contentSize().width < visible.width) {
        band->setScale(visible.width / band->contentSize().width);
    }

    qe::Sprite* closer = place(oriented("bth_0_.png"), qe::Vec2(0.8f, 0.8f),
                               qe::Vec2(size.width - 30, size.height + 10), panel, kDecorZ);
    closer->runAction(pulse(1.1f, 1));
    // Hidden until onIconDone() has counted every row, or at once shown by createIcon() if there
    // are no rows.
    closer->setVisible(false);
    closeButton_ = closer;
    TouchNodeComponent* tap = TouchNodeComponent::create();
    closer->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [](ZRComponent* from, OperateListner*) {
        // Disabled first, so another touch on the button does not run close() again.
        from->setEnabled(false);
        getInstance()->close();
    });
}

qe::ListView* IconListCrossManager::buildList()
{
    qe::Node* panel = panel_.get();
    qe::Size size = panel->contentSize();
    qe::ListView* list = qe::ListView::create();
    list->setDirection(qe::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    // The list starts 30 above the panel's bottom and is 170 shorter than it, which leaves 140
    // free at the top.
    list->setContentSize(qe::Size(size.width - 10, size.height - 170));
    list->setAnchorPoint(qe::Vec2(0.5f, 0));
    list->setPosition(qe::Vec2(size.width / 2 + (landscape() ? 20 : 5), 30));
    list->setItemsMargin(5);
    list->addEventListener([](qe::ListView* sender, qe::ListView::EventType type) {
        if (type == qe::ListView::EventType::ON_SELECTED_ITEM_END) {
            getInstance()->onRowSelected(sender);
        }
    });
    panel->addChild(list);
    return list;
}

void IconListCrossManager::close()
{
    // The raw pointers are all taken before the first removal, so the root must come last:
    // removing it earlier could destroy its children while their pointers are still waiting in
    // this list.
    for (qe::Node* node : {cover_.get(), panel_.get(), shade_.get(), root_.get()}) {
        if (node) {
            node->removeFromParent();
        }
    }
    panel_ = nullptr;
    root_ = nullptr;
    runCallback();
    // Sets the flag back to true after onRowSelected() may have cleared it.
    HttpConst::setIsCanShowAd(true);
    // From here a delayed createIcon() and late pictures are dropped, until crossListIcon() clears
    // the flag.
    closed_ = true;
}
