/*
 * Lets the player pick a category, tap an icon and watch the piece fly onto the dish, then renders
 * the dish to a file on the way out. Names tie the parts together: for a category X, "XDec" is a
 * scene node that marks the landing spot and "Xdec" is the name given to placed pieces.
 * freeClick() sends a tapped icon to removal, to the drink or to a placed piece. Both kinds of
 * flight switch the global event dispatcher off, and landDecoration() or drinkLanded() switches it
 * on again. intro decides whether entering plays the entrance.
 */
#include "meltbakeDecorationLayer.h"

#include "meltbakeFoodData.h"
#include "meltbakeMotions.h"

#include "FoodData.h"
#include "ScreenChanges.h"
#include "adloading/AdLoadingLayerBase.h"
#include "covers/ZR_adLoadingLayer.h"
#include "decorate/MultiSprite.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"
#include "systemfunction/EventMotionCotrol.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "storage/FileUtils.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

#include <algorithm>
#include <cstdlib>

using namespace qe;

namespace {
const RegistHelp listed("meltbakeDecorationLayer", [] { return meltbakeDecorationLayer::create(); });

const std::string kMarker = "ui/ui/dec_cheese.png";
const std::string kSelect = "sound/select.mp3";
const std::string kChoose = "sound/choose.mp3";
const std::string kReset = "sound/7.reset.mp3";
const std::string kLanded = "sound/general/decoration_others.mp3";
const std::string kSparkle = "sound/general/draw_success.mp3";
const std::string kParticles = "particles/decorateParticle.plist";
const std::string kParticlePicture = "particles/sparkle.png";
constexpr float kBarMargin = 45;
constexpr float kBarHeight = 103;
constexpr float kIconSpace = 15;
constexpr float kIconMarginLeft = 20;
constexpr float kPortionGap = 40;
constexpr float kArcIn = 1.25f;
constexpr float kButtonsDelay = 0.6f;
constexpr float kButtonIn = 1.1f;
constexpr float kBoxShift = 30;
constexpr float kBoxWait = 0.8f;
constexpr float kBoxStagger = 0.15f;
constexpr float kBoxPop = 0.3f;
constexpr float kDecorationMaxScale = 1.2f;
constexpr float kDecorationMinScale = 0.8f;
constexpr float kFlight = 0.7f;
constexpr float kFlightStartScale = 0.2f;
constexpr float kArcRise = 300;
constexpr float kArcFloor = 850;
constexpr float kLandHop = 15;
constexpr float kLandHops = 0.5f;
constexpr float kDrinkJump = 150;
constexpr int kParticleZ = 30;
constexpr float kRenderMargin = 300;
constexpr float kRenderOffset = 150;
constexpr float kPromptPause = 0.3f;
constexpr float kPromptGrow = 0.5f;
constexpr float kPromptRest = 0.1f;
constexpr float kPromptLow = 0.3f;

// Both ends are included: randomIn(-80, 79) has 160 possible results. high must not be below low;
// with high = low - 1 the remainder would be taken by zero.
int randomIn(int low, int high)
{
    return low + std::rand() % (high - low + 1);
}

// World coordinates are the common ground for nodes with different parents; the flights convert
// the result into this layer's space before using it.
Vec2 worldCentreOf(Node* node)
{
    return node->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(node));
}
} // namespace

bool meltbakeDecorationLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    meltbakeFoodData::clearDecoration();
    selectionMarker = Sprite::create(kMarker);
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    // The order of the boxes in the row becomes the order of categories, which boxes(), popBoxes()
    // and decodeShownCategories() index into. The list has to be filled before the preload below.
    if (Node* row = node("scorllView")) {
        for (const Ref<Node>& box : CheckBoxListView::itemsOf(row)) {
            categories.push_back(box->name());
        }
    }
    meltbake::adoptFinger(fingerPrompt, studioLayer);
    decodeShownCategories();
    if (Node* bar = node("icon_bg")) {
        iconList = PVN::MyScollView::create(bar->contentSize().width - kBarMargin, kBarHeight);
        iconList->setDirection(ScrollView::Direction::HORIZONTAL);
        iconList->setSpace(kIconSpace);
        iconList->setMarginLeft(kIconMarginLeft);
        iconList->setAnchorPoint(Vec2(0.5f, 0.5f));
        iconList->setPosition(PlinthHelper::getNodeCenterLocal(bar));
        bar->addChild(iconList.get());
    }
    // This is the starting state of the entrance: what is hidden here comes back through
    // introduce() and the methods it calls, or when a drink is chosen.
    for (const char* name : {"btn_next", "btn_reset", "btn_pre", "plate", "icon_bg", "cup"}) {
        if (Node* n = node(name)) {
            n->setVisible(false);
        }
    }
    for (const std::string& category : categories) {
        if (Node* dec = node(category + "Dec")) {
            dec->setVisible(false);
        }
        // Scale 0 keeps a box out of sight until popBoxes() grows it to 1.
        node(category)->setScale(0);
    }
    categoryBoxes.selectCallback = [this](CheckBox* box, size_t index) { select(box, index); };
    // Makes two portions out of one. The scene's sprite moves up by 40 and a copy with the same
    // frame, anchor and z-order takes its old place: from y = 200 the first ends at 240 and the
    // second stands at 200.
    if (auto* first = dynamic_cast<Sprite*>(node("cheesy")); first && first->spriteFrame()) {
        first->setPositionY(first->positionY() + kPortionGap);
        Sprite* second = Sprite::createWithSpriteFrame(first->spriteFrame());
        second->setPosition(first->position() - Vec2(0, kPortionGap));
        second->setAnchorPoint(first->anchorPoint());
        first->parent()->addChild(second, first->localZOrder());
    }
    return true;
}

// Loads the pictures of the first kShownCategories categories ahead, or of all of them if the row
// is shorter, so that tapping an icon needn't wait for decoding.
void meltbakeDecorationLayer::decodeShownCategories() const
{
    std::vector<std::string> paths = {kParticlePicture};
    for (size_t i = 0; i < std::min(categories.size(), kShownCategories); ++i) {
        std::vector<std::string> icons = meltbakeFoodData::getIconPath(categories[i]);
        paths.insert(paths.end(), icons.begin(), icons.end());
        // Icon 0 is "none"; icon k names decoration k - 1.
        for (int k = 0; k + 1 < int(icons.size()); ++k) {
            // With five icons k runs from 0 to 3; an empty icon list gives no round at all.
            std::vector<std::string> pictures = meltbakeFoodData::getDecorationPath(categories[i], k);
            paths.insert(paths.end(), pictures.begin(), pictures.end());
        }
    }
    TextureCache::getInstance()->preload(paths);
}

std::vector<Node*> meltbakeDecorationLayer::boxes() const
{
    std::vector<Node*> found;
    for (const std::string& category : categories) {
        found.push_back(node(category));
    }
    return found;
}

void meltbakeDecorationLayer::onEnterTransitionDidFinish()
{
    BaseDecorationLayer::onEnterTransitionDidFinish();
    // Multi-touch is a global switch, so onExitTransitionDidStart() turns it off again for the
    // next screen.
    EventMotionCotrol::setMultTouch(true);
    categoryBoxes.setContainer(node("scorllView"));
    // next() clears intro, so entering this same layer again skips the entrance and just makes
    // uiLayer visible.
    if (intro) {
        introduce();
    } else if (Node* ui = node("uiLayer")) {
        ui->setVisible(true);
    }
}

void meltbakeDecorationLayer::onExitTransitionDidStart()
{
    BaseDecorationLayer::onExitTransitionDidStart();
    EventMotionCotrol::setMultTouch(false);
}

void meltbakeDecorationLayer::introduce()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // Input stays off through the whole entrance; the sequence of the first box in popBoxes()
    // turns it back on.
    Director::getInstance()->eventDispatcher()->setEnabled(false);
    // Set only here, which is why the methods that work on the dish check eatContainer before
    // using it.
    eatContainer = node("eatContainer");
    Node* plate = node("plate");
    plate->setVisible(true);
    ActionHelper::showBezier(
        plate, plate->position(), ShowDirection::Left,
        [this] {
            eatContainer->runAction(ActionHelper::getScaleBtnAction());
            SoundPlayer::getInstance()->playEffect(flyInSound);
        },
        kArcIn);
    ActionHelper::delayFunc(kButtonsDelay, this, [this] {
        bringButtons();
        popBoxes();
    });
}

void meltbakeDecorationLayer::bringButtons()
{
    for (auto [name, side] : {std::pair{"btn_next", ShowDirection::Right}, std::pair{"btn_reset", ShowDirection::Left},
                              std::pair{"btn_pre", ShowDirection::Left}}) {
        if (Node* button = node(name)) {
            ActionHelper::showBackInOut(button, button->position(), side, nullptr, kButtonIn);
            button->setVisible(true);
        }
    }
}

// Pops the boxes starting from the end of the row: box i waits 0.8 + 0.15 * (n - 1 - i) seconds.
// With five boxes the last one starts at 0.8 s and box 0 at 1.4 s.
void meltbakeDecorationLayer::popBoxes()
{
    std::vector<Node*> row = boxes();
    // When the row is longer than the shown count, the first box past it is hidden and box 1 takes
    // over its position. The shifts below then start from that new position, drawing boxes 0 and 1
    // inwards by 30.
    if (row.size() > kShownCategories) {
        row[kShownCategories]->setVisible(false);
        row[1]->setPosition(row[kShownCategories]->position());
    }
    if (row.size() >= kShownCategories) {
        row[0]->setPositionX(row[0]->positionX() + kBoxShift);
        row[1]->setPositionX(row[1]->positionX() - kBoxShift);
    }
    size_t n = row.size();
    for (size_t i = 0; i < n; ++i) {
        std::vector<FiniteTimeAction*> steps{DelayTime::create(kBoxWait + kBoxStagger * float(n - 1 - i)),
                                             EaseExponentialOut::create(ScaleTo::create(kBoxPop, 1)),
                                             ActionHelper::getScaleBtnAction()};
        // Box 0 starts last, so its final step marks the end of the entrance: the icon bar appears
        // and input returns.
        if (i == 0) {
            steps.push_back(CallFunc::create([this] {
                node("icon_bg")->setVisible(true);
                Director::getInstance()->eventDispatcher()->setEnabled(true);
            }));
        }
        row[i]->runAction(Sequence::create(steps));
    }
}

// Leaves one category movable. Each MultiSprite directly under the dish is switched on or off by
// whether its name is category + "dec", and its drag component follows; other children are left as
// they are. A touch can then not pull along a piece of another category that lies in the same
// spot.
void meltbakeDecorationLayer::enableCategory(const std::string& category)
{
    if (!eatContainer) {
        return;
    }
    for (const Ref<Node>& child : eatContainer->children()) {
        if (auto* decoration = dynamic_cast<PVN::MultiSprite*>(child.get())) {
            bool chosen = decoration->name() == category + "dec";
            decoration->setEnable(chosen);
            if (Component* drag = decoration->getComponent("TouchMoveComponent")) {
                drag->setEnabled(chosen);
            }
        }
    }
}

void meltbakeDecorationLayer::select(CheckBox*, size_t index)
{
    SoundPlayer::getInstance()->playEffect(kSelect);
    node("icon_bg")->setVisible(true);
    creatIcon(index);
    showCatagore();
    // Works from currentCategory and not from index, so that field has to name the new category by
    // this point.
    enableCategory(currentCategory);
    if (eatContainer) {
        eatContainer->removeComponent("TouchNodeComponent");
    }
}

void meltbakeDecorationLayer::unSelect(CheckBox*, size_t)
{
    node("icon_bg")->setVisible(false);
    stopPrompt();
    // Closing the icon bar leaves the pieces of the current category movable.
    enableCategory(currentCategory);
    if (eatContainer) {
        eatContainer->removeComponent("TouchNodeComponent");
        eatContainer->removeComponent("TouchShadowComponlent");
    }
}

PVN::MyBaseAdapter* meltbakeDecorationLayer::createAdapter(const std::string& category)
{
    return PVN::MyBaseAdapter::create(getIconPath(category));
}

std::vector<std::string> meltbakeDecorationLayer::getIconPath(const std::string& category)
{
    return meltbakeFoodData::getIconPath(category);
}

// Icon 0 clears the category and the others are shifted by one, so a tap on icon 3 places
// decoration 2.
void meltbakeDecorationLayer::freeClick(PVN::EventSprite* icon, size_t index, PVN::MyScollView*)
{
    stopPrompt();
    if (index == 0) {
        removeAll(currentCategory);
    } else if (currentCategory == meltbakeFoodData::kDrink) {
        chooseDrink(icon, int(index) - 1);
    } else {
        placeDecoration(icon, int(index) - 1);
    }
}

void meltbakeDecorationLayer::removeAll(const std::string& category)
{
    if (category != meltbakeFoodData::kDrink) {
        if (Node* dec = node(category + "Dec")) {
            dec->setVisible(false);
        }
    } else {
        node("cup")->setVisible(false);
        // A drink is made of three scene nodes with a stored entry each, so all three entries go,
        // while hiding "cup" is enough for the picture here.
        for (const char* name : {"cup", "cupUp", "drinkDec"}) {
            meltbakeFoodData::eraseDecoration(name);
        }
    }
    stopPrompt();
    if (eatContainer) {
        std::vector<Node*> placed;
        // The pieces are collected first and removed after the walk, because removing them inside
        // the visitor would change the child lists being walked.
        PlinthHelper::visitAllNode(eatContainer, [&placed, &category](Node* n) {
            if (n->name() == category + "dec") {
                placed.push_back(n);
            }
        });
        for (Node* n : placed) {
            n->removeFromParent();
        }
    }
    SoundPlayer::getInstance()->playEffect(kReset);
}

// Builds the piece as a child of this layer, where it flies from the icon to the dish;
// landDecoration() moves it into eatContainer. It starts small, at 0.2, and reaches full size on
// arrival.
void meltbakeDecorationLayer::placeDecoration(PVN::EventSprite* icon, int k)
{
    SoundPlayer::getInstance()->playEffect(kChoose);
    PVN::MultiSprite* decoration = PVN::MultiSprite::create(meltbakeFoodData::getDecorationPath(currentCategory, k)[0]);
    if (!decoration || !eatContainer) {
        return;
    }
    // Comes after the null check, so the early return leaves input on. landDecoration() switches
    // it back on, which makes the callback at the end of the flight essential.
    Director::getInstance()->eventDispatcher()->setEnabled(false);
    EventMotionCotrol::setMultTouch(true);
    decoration->setLimit(ZRRect::create(PlinthHelper::getNodeRectInWorld(node("limit"))));
    decoration->setPolygon(ZRPolygon::create({PlinthHelper::getNodeCenterLocal(decoration)}));
    decoration->setMaxScale(kDecorationMaxScale);
    decoration->setMinScale(kDecorationMinScale);
    // Disabled while it flies; enableCategory() is what switches on the pieces of the current
    // category.
    decoration->setEnable(false);
    decoration->setSwallowTouches(true);
    decoration->setScale(kFlightStartScale);
    decoration->setName(currentCategory + "dec");
    Vec2 start = convertToNodeSpace(worldCentreOf(icon));
    decoration->setPosition(start);
    addChild(decoration);
    Node* dec = node(currentCategory + "Dec");
    // The category's "Dec" node gives the landing spot. Without one the piece lands near the
    // centre of the dish, off by -80 to 79 across and -25 to 24 in height, so that repeated pieces
    // don't pile up on one point.
    Vec2 target = dec ? worldCentreOf(dec)
                      : worldCentreOf(eatContainer) + Vec2(float(randomIn(-80, 79)), float(randomIn(-25, 24)));
    target = convertToNodeSpace(target);
    // Serves as both control points of the curve: halfway across, 300 above the start but at least
    // at 850. From (100, 120) to (500, 600) it is (300, 850); with a start at y = 700 its height
    // would be 1000.
    Vec2 control((start.x + target.x) / 2, std::max(start.y + kArcRise, kArcFloor));
    Weak<Node> keep(decoration);
    decoration->runAction(
        Sequence::create({Spawn::create({ScaleTo::create(kFlight, 1),
                                         BezierTo::create(kFlight, BezierConfig{control, control, target})}),
                          CallFunc::create([this, keep] { landDecoration(keep.get()); })}));
}

void meltbakeDecorationLayer::landDecoration(Node* decoration)
{
    Director::getInstance()->eventDispatcher()->setEnabled(true);
    SoundPlayer::getInstance()->playEffect(kLanded);
    // The sparkle is a child of this layer, so it needs the position from before reAddNode();
    // after that call the piece is placed in the space of eatContainer.
    addParicle(decoration->position());
    PlinthHelper::reAddNode(decoration, eatContainer);
    decoration->setLocalZOrder(-1);
    // A jump with no offset: two hops of 15 on the spot within half a second.
    decoration->runAction(JumpBy::create(kLandHops, Vec2(0, 0), kLandHop, 2));
    if (decoration->name() != "cartoondec") {
        return;
    }
    // The dish holds one "cartoon" piece at a time. The earlier ones go when the new one lands,
    // not when it is chosen, so the dish isn't bare during the flight.
    std::vector<Node*> others;
    PlinthHelper::visitAllNode(eatContainer, [&others, decoration](Node* n) {
        if (n != decoration && n->name() == decoration->name()) {
            others.push_back(n);
        }
    });
    for (Node* n : others) {
        n->removeFromParent();
    }
}

void meltbakeDecorationLayer::chooseDrink(PVN::EventSprite* icon, int k)
{
    SoundPlayer::getInstance()->playEffect(kChoose);
    // Three paths are needed, in the order drinkDec, cup, cupUp that drinkLanded() relies on. The
    // cup is the flying sprite and the other two are its children, so a single action moves the
    // whole drink.
    std::vector<std::string> paths = meltbakeFoodData::getDecorationPath(meltbakeFoodData::kDrink, k);
    Sprite* flying = Sprite::create(paths[1]);
    if (!flying) {
        return;
    }
    // Follows the null check for the same reason as in placeDecoration(); drinkLanded() turns
    // input on again.
    Director::getInstance()->eventDispatcher()->setEnabled(false);
    for (size_t i : {size_t(0), size_t(2)}) {
        PlinthHelper::AddSprite(paths[i], flying, PlinthHelper::getNodeCenterLocal(flying));
    }
    flying->setScale(kFlightStartScale);
    flying->setPosition(convertToNodeSpace(worldCentreOf(icon)));
    addChild(flying);
    Vec2 target = convertToNodeSpace(worldCentreOf(node("drinkDec")));
    Weak<Node> keep(flying);
    // One action: the flight ends with the picture's removal.
    flying->runAction(
        Sequence::create({Spawn::create({ScaleTo::create(kFlight, 1), JumpTo::create(kFlight, target, kDrinkJump, 1)}),
                          CallFunc::create([this, keep, paths] { drinkLanded(keep.get(), paths); })}));
}

void meltbakeDecorationLayer::drinkLanded(Node* flying, const std::vector<std::string>& paths)
{
    Director::getInstance()->eventDispatcher()->setEnabled(true);
    SoundPlayer::getInstance()->playEffect(kLanded);
    addParicle(flying->position());
    const char* names[] = {"drinkDec", "cup", "cupUp"};
    // names[i] pairs with paths[i]. The node is looked up again after changeNode(), so the stored
    // entry refers to what the scene holds now, and erasing first keeps an earlier choice of drink
    // from staying under the same name.
    for (size_t i = 0; i < 3; ++i) {
        studioLayer->changeNode(names[i], paths[i]);
        meltbakeFoodData::eraseDecoration(names[i]);
        meltbakeFoodData::addDecoration(names[i], node(names[i]));
    }
    for (const char* name : {"drinkDec", "cupUp"}) {
        Node* n = node(name);
        n->setPosition(PlinthHelper::getNodeCenterLocal(n));
    }
    for (const char* name : names) {
        node(name)->setVisible(true);
    }
    // Goes last, when the scene's own cup is already visible; its position was needed for the
    // sparkle above.
    flying->removeFromParent();
}

void meltbakeDecorationLayer::addParicle(Vec2 position)
{
    if (ParticleSystem* sparkle = ParticleSystem::create(kParticles)) {
        sparkle->setPosition(position);
        sparkle->setBlendFunc(BlendFunc{771, 771});
        addChild(sparkle, kParticleZ);
    }
    // Plays even when no particle system could be made.
    SoundPlayer::getInstance()->playEffect(kSparkle);
}

void meltbakeDecorationLayer::stopPrompt()
{
    BaseDecorationLayer::stopPrompt();
    if (Node* down = node("down")) {
        // The scaling from showTouchPrompt() repeats forever, so it has to be stopped and not just
        // hidden.
        down->stopAllActions();
        down->setVisible(false);
    }
}

void meltbakeDecorationLayer::showTouchPrompt()
{
    Node* down = node("down");
    if (!down || !fingerPrompt) {
        return;
    }
    // The finger and "down" may have different parents, so the origin of "down" goes through world
    // space into that of the finger's parent.
    fingerPrompt->setPosition(fingerPrompt->parent()->convertToNodeSpace(down->convertToWorldSpaceAR(Vec2(0, 0))));
    fingerPrompt->setVisible(true);
    fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
    down->setScale(0);
    // One round takes 0.3 + 0.5 + 0.1 = 0.9 s. The last ScaleTo lasts 0 s and snaps back to 0.3,
    // so only the first growth starts from 0.
    down->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(kPromptPause), ScaleTo::create(kPromptGrow, 1),
                                                DelayTime::create(kPromptRest), ScaleTo::create(0, kPromptLow)})));
    down->setVisible(true);
}

void meltbakeDecorationLayer::reset()
{
    // The stored decorations are emptied before the change is requested, so none of them is left
    // for the screen that follows.
    meltbakeFoodData::clearDecoration();
    SoundPlayer::getInstance()->playEffect(kReset);
    ScreenChanges::request("meltbakeDecorationLayer.reset");
}

void meltbakeDecorationLayer::touchEnd(Widget* widget)
{
    BaseDecorationLayer::touchEnd(widget);
    if (widget->name() == "btn_pre") {
        studioLayer->setIsChange(true);
        ScreenChanges::request("meltbakeDecorationLayer.back");
    } else if (widget->name() == "btn_next") {
        next();
    }
}

void meltbakeDecorationLayer::saveDish()
{
    std::string path = FileUtils::getInstance()->getWritablePath() + kDishPicture;
    // The old picture goes before the early returns, so a dish left plain ends up with no file
    // instead of one from an earlier visit. The cached texture has to go too, or a later load of
    // the same path would hand back the old picture.
    TextureCache::getInstance()->removeTextureForKey(path);
    FileUtils::getInstance()->removeFile(path);
    if (!eatContainer) {
        return;
    }
    // Only pieces placed on the dish count. A drink is swapped into scene nodes and gets no such
    // name, so choosing just a drink leads to no picture.
    bool decorated = std::any_of(categories.begin(), categories.end(),
                                 [this](const std::string& c) { return eatContainer->getChildByName(c + "dec"); });
    if (!decorated) {
        return;
    }
    Node* dish = node("cheesy");
    dish->setVisible(false);
    Size size = eatContainer->contentSize();
    // Leaves 150 free on each side for pieces that stick out: a dish of 600 x 400 is rendered at
    // 900 x 700, and with its anchor at (0, 0) it is placed at (150, 150).
    Size target(size.width + kRenderMargin, size.height + kRenderMargin);
    Vec2 position = eatContainer->position();
    Vec2 anchor = eatContainer->anchorPoint();
    eatContainer->setPosition(kRenderOffset, kRenderOffset);
    eatContainer->setAnchorPoint(Vec2(0, 0));
    bool saved = renderToFile(eatContainer, target, path);
    // Visibility, position and anchor are put back whatever renderToFile() returned, since the
    // layer stays in use after this call.
    dish->setVisible(true);
    eatContainer->setPosition(position);
    eatContainer->setAnchorPoint(anchor);
    log("dish picture {}: {}", saved ? "saved" : "not saved", path);
}

void meltbakeDecorationLayer::next()
{
    saveDish();
    // Set before the cover is shown, so it is in place whenever loading ends. It clears itself
    // first, so that a later loading cover doesn't repeat this change of screen, and it captures
    // nothing, so it doesn't depend on this layer still existing.
    AdLoadingLayerBase::loadingDoneCallback = [] {
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        FoodData::setCurrentName("cheesy");
        ScreenChanges::perform("meltbakeDecorationLayer.next");
    };
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, 9999);
    intro = false;
}
