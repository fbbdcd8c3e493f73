#pragma once
// One scene file loaded into a layer, with its timeline. It finds nodes by name anywhere below it, plays the
// file's named animations with an end callback, swaps pictures of named nodes, plays the sounds the file attaches
// to nodes, squashes every pressed button, clicks every released one and hands it to its owner.
// Buttons are inert until the entering transition has finished, again once the exit starts, and while
// `setIsChange(true)` holds.

#include "registry/DynClass.h"

#include "core/Ref.h"
#include "scene/Layer.h"
#include "stage/SceneFile.h"
#include "stage/Timeline.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

namespace qe {
class Sprite;
class SpriteFrame;
class Texture2D;
} // namespace qe

// Which press effect buttons get: 1 squashes them, anything else gives none.
using CLICK_BUTTON_ACTION = int;

class StudioLayer : public DynClass<StudioLayer, qe::Layer>
{
public:
    // The click of buttons without a sound of their own.
    static const std::string generalBtnSound;
    // The tag of the press effect's action.
    static constexpr int kClickActionTag = 521;

    // Loads `file` laid out at the visible size. A file that cannot be loaded still gives an (empty) layer.
    static StudioLayer* create(std::string file);
    // The same, holding the file at its own size.
    static StudioLayer* createNoLayout(std::string file);
    // The registry's creation: a layer without a file.
    bool init();
    bool init(const std::string& file, bool layout);

    virtual bool getIsChange() const { return isChange; }
    virtual void setIsChange(bool change) { isChange = change; }
    virtual CLICK_BUTTON_ACTION getClickAction() const { return clickActionType; }
    virtual void setClickAction(CLICK_BUTTON_ACTION type) { clickActionType = type; }
    // The touch listener of every widget in the loaded tree.
    virtual void touchBtn(qe::Widget* sender, qe::Widget::TouchEventType type);
    virtual void initWithFile(std::string file);
    virtual void initWithFileNoLayout(std::string file);
    // A released widget, before its click sound; empty here.
    virtual void clickBtn(qe::Widget* widget) {}

    // Depth first, this layer first, then each child's subtree in child order; the first match, or null.
    qe::Node* getNodeByName(std::string name);
    // The world position of the named node's anchor point; (0, 0) when it is missing.
    qe::Vec2 getPosinWord(std::string name);
    // Plays the timeline's animation `name`. A callback replaces the stored one and runs once, at the last frame;
    // without one the timeline's last-frame callback stays as it was. Nothing happens without a timeline.
    void playAction(std::string name, std::function<void()> callback, bool loop);
    // Plays the sound of the named node's "Audio" child; its effect id, or -1.
    int playNodeSound(const std::string& name);

    // Swaps the picture of the named sprite, image view or button; nothing for a missing node or another kind.
    void changeNode(std::string name, qe::SpriteFrame* frame);
    void changeNode(std::string name, qe::Texture2D* texture);
    void changeNode(std::string name, qe::Sprite* sprite);
    // A picture file, or else a frame of the sprite-frame cache; nothing when neither exists.
    void changeNode(std::string name, std::string picture);

    // The press effect, when the click action is 1.
    void clickAction(qe::Node* node);
    // Every widget of the subtree gets `touchBtn` as its touch listener.
    void registLisnter(qe::Node* node);
    // The node itself loses its listener; its descendants are walked with registLisnter.
    void removeLesner(qe::Node* node);

    qe::Timeline* getAction() const { return timeline_.get(); }
    qe::Node* getRoot() const { return root_.get(); }
    const std::string& getFileName() const { return fileName_; }
    const std::function<void(qe::Widget*)>& getBtnClickCallBack() const { return btnClickCallBack; }
    void setBtnClickCallBack(std::function<void(qe::Widget*)> callback) { btnClickCallBack = std::move(callback); }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    const char* className() const override { return "StudioLayer"; }

protected:
    ~StudioLayer() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    bool isChange = true;
    CLICK_BUTTON_ACTION clickActionType = 1;
    std::function<void()> actionEndCallBack;
    qe::Ref<qe::Node> root_;
    qe::Ref<qe::Timeline> timeline_;
    std::string fileName_;
    std::function<void(qe::Widget*)> btnClickCallBack;

private:
    // Drops what an earlier file left.
    void forgetFile();
    // Forgets the old file and reads the new one; false when it cannot be loaded.
    bool loadFile(const std::string& file);
    // Adds the loaded root and shows frame 0 of its timeline.
    void adoptRoot();
    // Keeps the file's pictures loaded.
    qe::Ref<qe::SceneFile> scene_;
};
