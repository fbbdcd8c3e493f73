/*
 * Puts a scene file's node tree into the layer and routes touches, animations, sounds and picture
 * swaps to its nodes. Loading runs loadFile, then a layout or a size copy, then adoptRoot; on
 * failure root_ and timeline_ stay null, and playing or attaching listeners then does nothing.
 * Listeners go on when the entering transition ends. From then on touchBtn checks isChange and
 * hands a release to clickBtn, the sound and btnClickCallBack, in that order.
 */
#include "screens/StudioLayer.h"

#include "action/Composite.h"
#include "action/Transform.h"
#include "audio/AudioEngine.h"
#include "render/Scale9Sprite.h"
#include "render/Sprite.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "scene/Director.h"
#include "stage/AudioComponent.h"
#include "stage/SceneFile.h"
#include "stage/Timeline.h"
#include "storage/FileUtils.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"

using namespace qe;

const std::string StudioLayer::generalBtnSound = "sound/general/button_general.mp3";

static const ClassRegistration<StudioLayer> registration{"StudioLayer"};

namespace {

// Tests the node before its children, so of two nodes with one name a parent wins over its child
// and an earlier sibling's subtree over a later one. Null is accepted because playNodeSound passes
// root_ unchecked.
Node* findDepthFirst(Node* node, const std::string& name)
{
    if (!node) {
        return nullptr;
    }
    if (node->name() == name) {
        return node;
    }
    for (const Ref<Node>& child : node->children()) {
        if (Node* found = findDepthFirst(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

// The editor's sound on a node: its "Audio" node carrying the component "Audio".
AudioComponent* audioOf(Node* audioNode)
{
    return audioNode ? dynamic_cast<AudioComponent*>(audioNode->getComponent(AudioComponent::kName)) : nullptr;
}

// A descendant named "Audio" (not the node itself).
Node* findAudioBelow(Node* node)
{
    for (const Ref<Node>& child : node->children()) {
        if (Node* found = findDepthFirst(child.get(), AudioComponent::kName)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

StudioLayer* StudioLayer::create(std::string file)
{
    return qe::create<StudioLayer>(file, true);
}

StudioLayer* StudioLayer::createNoLayout(std::string file)
{
    return qe::create<StudioLayer>(file, false);
}

bool StudioLayer::init()
{
    return Layer::init();
}

bool StudioLayer::init(const std::string& file, bool layout)
{
    fileName_ = file;
    if (!Layer::init()) {
        return false;
    }
    if (layout) {
        initWithFile(file);
    } else {
        initWithFileNoLayout(file);
    }
    return true;
}

StudioLayer::~StudioLayer()
{
    // The timeline may outlive the layer (a pose reader keeps it): it must not call back into it.
    if (timeline_) {
        timeline_->clearLastFrameCallFunc();
    }
}

// The callback is cleared before the reference is dropped, because another holder may keep the
// timeline alive and running.
void StudioLayer::forgetFile()
{
    if (timeline_) {
        timeline_->clearLastFrameCallFunc();
        timeline_->attach(nullptr);
    }
    timeline_ = nullptr;
    if (root_) {
        root_->removeFromParent();
    }
    root_ = nullptr;
    scene_ = nullptr;
}

// fileName_ is set before the attempt, so after a failure getFileName gives the file that was
// asked for, while the old tree is already gone. On success root_ is not yet a child: the caller
// sizes things first, then calls adoptRoot.
bool StudioLayer::loadFile(const std::string& file)
{
    fileName_ = file;
    forgetFile();
    scene_ = SceneFile::load(file);
    if (!scene_) {
        return false;
    }
    root_ = scene_->root();
    return true;
}

// Needs a successful loadFile, since root_ and scene_ are used unchecked. No listeners are
// attached here: a file loaded after the entering transition needs a call of registLisnter before
// its buttons respond.
void StudioLayer::adoptRoot()
{
    addChild(root_);
    timeline_ = scene_->timeline();
    if (timeline_) {
        timeline_->gotoFrameAndPause(0);
    }
}

void StudioLayer::initWithFile(std::string file)
{
    if (loadFile(file)) {
        scene_->layout(Director::getInstance()->visibleSize());
        adoptRoot();
    }
}

void StudioLayer::initWithFileNoLayout(std::string file)
{
    if (loadFile(file)) {
        setContentSize(root_->contentSize());
        adoptRoot();
    }
}

Node* StudioLayer::getNodeByName(std::string name)
{
    return findDepthFirst(this, name);
}

Vec2 StudioLayer::getPosinWord(std::string name)
{
    Node* node = getNodeByName(name);
    return node ? node->convertToWorldSpace(node->anchorPointInPoints()) : Vec2(0, 0);
}

// Without a timeline the callback is dropped, neither stored nor called. With `loop` set it still
// runs only at the end of the first pass, because the closure removes itself from the timeline.
void StudioLayer::playAction(std::string name, std::function<void()> callback, bool loop)
{
    if (!timeline_) {
        return;
    }
    if (callback) {
        actionEndCallBack = std::move(callback);
        // The layer may be gone by the time the timeline ends (a callback may remove it): hold it weakly, clear the
        // timeline's callback first (the timeline runs a copy of this closure), and touch nothing after the call.
        Weak<StudioLayer> self(this);
        // A plain pointer, because the timeline itself holds the closure: a counted reference
        // would make it keep itself alive.
        Timeline* timeline = timeline_.get();
        timeline_->setLastFrameCallFunc([self, timeline] {
            timeline->clearLastFrameCallFunc();
            StudioLayer* layer = self.get();
            if (layer && layer->actionEndCallBack) {
                // Moved out and emptied before the call, so that the callback can start the next
                // playAction with a callback of its own and not have it wiped afterwards.
                std::function<void()> stored = std::move(layer->actionEndCallBack);
                layer->actionEndCallBack = nullptr;
                stored();
            }
        });
    }
    timeline_->play(name, loop);
}

int StudioLayer::playNodeSound(const std::string& name)
{
    Node* node = findDepthFirst(root_.get(), name);
    AudioComponent* audio = node ? audioOf(node->getChildByName(AudioComponent::kName)) : nullptr;
    return audio ? audio->playEffect() : -1;
}

void StudioLayer::changeNode(std::string name, SpriteFrame* frame)
{
    Node* node = getNodeByName(name);
    if (!node || !frame) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setSpriteFrame(frame);
    } else if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->getVirtualRenderer()->setSpriteFrame(frame);
    } else if (auto* button = dynamic_cast<Button*>(node)) {
        const std::string& file = frame->texture()->path();
        button->loadTextures(file, file, "");
    }
}

void StudioLayer::changeNode(std::string name, Texture2D* texture)
{
    Node* node = getNodeByName(name);
    if (!node || !texture) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setTexture(texture);
    } else if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->getVirtualRenderer()->setSpriteFrame(SpriteFrame::create(texture), Rect());
    } else if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextures(texture->path(), texture->path(), "");
    }
}

void StudioLayer::changeNode(std::string name, Sprite* sprite)
{
    if (sprite) {
        changeNode(std::move(name), sprite->spriteFrame());
    }
}

// A file wins over a cached frame of the same name. When the file exists but no sprite can be made
// from it, the cache is not tried.
void StudioLayer::changeNode(std::string name, std::string picture)
{
    if (FileUtils::getInstance()->isFileExist(picture)) {
        if (Sprite* sprite = Sprite::create(picture)) {
            changeNode(std::move(name), sprite->spriteFrame());
        }
    } else if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(picture)) {
        changeNode(std::move(name), frame);
    }
}

void StudioLayer::clickAction(Node* node)
{
    if (clickActionType != 1 || !node) {
        return;
    }
    // A quick second press would otherwise run two scalings on the node at once. The zero-length
    // first step then undoes a half-finished squash, and the last one ends at scale 1 after 0.696
    // seconds in all.
    node->stopActionByTag(kClickActionTag);
    Action* squash = Sequence::create({
        ScaleTo::create(0, 1.0f, 1.0f),
        ScaleTo::create(0.156f, 1.0f, 0.8f),
        ScaleTo::create(0.132f, 0.8f, 1.0f),
        ScaleTo::create(0.12f, 1.0f, 0.86f),
        ScaleTo::create(0.108f, 0.88f, 1.0f),
        ScaleTo::create(0.096f, 1.0f, 0.89f),
        ScaleTo::create(0.084f, 1.0f, 1.0f),
    });
    squash->setTag(kClickActionTag);
    node->runAction(squash);
}

// isChange is read once, so a clickBtn that sets it does not hold back the sound or the owner's
// callback of the same release. Buttons and check boxes squash, only buttons sound, and any
// released widget reaches clickBtn and btnClickCallBack.
void StudioLayer::touchBtn(Widget* sender, Widget::TouchEventType type)
{
    if (isChange || !sender) {
        return;
    }
    // `clickBtn` or the owner's callback may remove this layer.
    Ref<StudioLayer> keepAlive(this);
    Ref<Widget> keepSender(sender);
    if (type == Widget::TouchEventType::BEGAN) {
        if (dynamic_cast<Button*>(sender) || dynamic_cast<CheckBox*>(sender)) {
            clickAction(sender);
        }
        return;
    }
    if (type != Widget::TouchEventType::ENDED) {
        return;
    }
    clickBtn(sender);
    if (dynamic_cast<Button*>(sender)) {
        if (AudioComponent* audio = audioOf(findAudioBelow(sender))) {
            audio->playEffect();
        } else {
            AudioEngine::getInstance()->playEffect(generalBtnSound, false, 1.0f, 0.0f, 1.0f);
        }
    }
    if (btnClickCallBack) {
        btnClickCallBack(sender);
    }
}

void StudioLayer::registLisnter(Node* node)
{
    if (!node) {
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        // Held weakly because the widgets hang below this layer: a counted reference in their
        // listeners would form a cycle.
        Weak<StudioLayer> self(this);
        widget->addTouchEventListener([self](Widget* sender, Widget::TouchEventType type) {
            if (StudioLayer* layer = self.get()) {
                layer->touchBtn(sender, type);
            }
        });
    }
    for (const Ref<Node>& child : node->children()) {
        registLisnter(child.get());
    }
}

void StudioLayer::removeLesner(Node* node)
{
    if (!node) {
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        widget->addTouchEventListener(nullptr);
    }
    for (const Ref<Node>& child : node->children()) {
        registLisnter(child.get());
    }
}

void StudioLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // Listeners first, then the flag, which starts out true; until both are done a touch has no
    // effect.
    registLisnter(root_.get());
    isChange = false;
}

void StudioLayer::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    // While this is true touchBtn returns at once, so a button held down when the exit starts does
    // nothing on release.
    isChange = true;
    removeLesner(root_.get());
}
