/*
 * Shows a rendered picture in a popup and saves, mails or closes on button presses. setRender
 * keeps an image for saving and mailing and puts a sprite of the same render on the popup. Save
 * and share presses go through the permission request, whose answer comes back to
 * onPermissionGrantedResult with the request code that picks the action. Input is switched off for
 * the entrance, the save and the exit, and the end of each has to switch it on again. Delayed and
 * stored callbacks hold weak references, since the popup can go before they run.
 */
#include "title/AblumLayer.h"

#include "RuntimePermission/RuntimePermissionManager.h"
#include "dialog/MyDialog.h"
#include "effects/ActionHelper.h"
#include "pictures/FilePathUtil.h"

#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "render/ClippingNode.h"
#include "render/Image.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Widget.h"

#include <algorithm>

std::string AblumLayer::mailTitle;
std::string AblumLayer::mailcontent;

namespace {

const ClassRegistration<AblumLayer> registration{"AblumLayer"};

constexpr float kSoundDelay = 0.01f;
constexpr float kMaskAlphaThreshold = 0.01f;
constexpr float kMaskMargin = 10;
constexpr int kMaskZOrder = -1;

void setInput(bool on)
{
    qe::Director::getInstance()->eventDispatcher()->setEnabled(on);
}

// The larger of the two ratios, so that the picture covers the frame.
float coverScale(qe::Size frame, qe::Size picture)
{
    if (picture.width <= 0 || picture.height <= 0) {
        return 1;
    }
    // A 400 by 300 frame and an 800 by 400 picture give max(0.75, 0.5) = 0.75, so the picture
    // becomes 600 by 300 and overhangs at the sides.
    return std::max(frame.height / picture.height, frame.width / picture.width);
}

qe::Vec2 middleOf(qe::Node* node)
{
    return {node->contentSize().width / 2, node->contentSize().height / 2};
}

// Ends what save() began: input comes back here even when no dialog could be shown. It uses no
// album, so it still works if the popup has gone by then.
void showSaveResult(bool saved)
{
    const char* text =
        saved ? "Image was saved to your Camera Roll!" : "Failed, Please enable photo access in Privacy Setting!";
    qe::Scene* running = qe::Director::getInstance()->runningScene();
    if (MyDialog* dialog = MyDialog::create(text, MyDialog::oneBtnPath); dialog && running) {
        running->addChild(dialog);
    }
    setInput(true);
}

} // namespace

bool AblumLayer::init(const std::string& file)
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    sceneFile = file;
    sideBtns.clear();
    studioLayer = StudioLayer::create(sceneFile);
    addChild(studioLayer);
    return true;
}

void AblumLayer::setRender(qe::RenderTexture* render)
{
    if (!render) {
        return;
    }
    image = render->newImage();
    qe::Sprite* photo = qe::Sprite::createWithTexture(render->texture());
    // The target's texture is upside down.
    photo->setFlippedY(true);
    // A mask picture that gives no sprite falls back to the unmasked view, just as an empty path
    // does.
    qe::Sprite* mask = maskPath.empty() ? nullptr : qe::Sprite::create(maskPath);
    if (mask) {
        showMasked(photo, mask);
    } else {
        showCovering(photo);
    }
}

void AblumLayer::showCovering(qe::Sprite* photo)
{
    qe::Node* frame = studioLayer->getNodeByName("contanier");
    if (!frame) {
        return;
    }
    photo->setScale(coverScale(frame->contentSize(), photo->contentSize()));
    photo->setPosition(middleOf(frame));
    frame->addChild(photo);
}

void AblumLayer::showMasked(qe::Sprite* photo, qe::Sprite* mask)
{
    qe::Node* panel = studioLayer->getNodeByName("popup_bg");
    if (!panel) {
        return;
    }
    // The photo is sized for a slightly larger area than the mask, so that its edges stay out of
    // the opening: before scaleMask is applied, a 290 by 190 mask counts as 300 by 200.
    qe::Size masked{mask->contentSize().width + kMaskMargin, mask->contentSize().height + kMaskMargin};
    photo->setScale(coverScale(masked, photo->contentSize()) * scaleMask);
    photo->setPosition(middleOf(panel));
    mask->setPosition(middleOf(panel));
    qe::ClippingNode* clip = qe::ClippingNode::create(mask);
    clip->setAlphaThreshold(kMaskAlphaThreshold);
    clip->addChild(photo);
    panel->addChild(clip, kMaskZOrder);
}

void AblumLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    setInput(false);
    qe::Weak<AblumLayer> self(this);
    ActionHelper::delayFunc(kSoundDelay, this, [self] {
        AblumLayer* album = self.get();
        if (!album) {
            return;
        }
        album->studioLayer->playNodeSound("showAudio");
        album->studioLayer->playAction(
            "in", [] { setInput(true); }, false);
    });
}

void AblumLayer::touchEnd(qe::Widget* widget)
{
    const std::string& name = widget->name();
    if (name == "btn_ablum") {
        askPermission(kSaveRequest);
    } else if (name == "btn_share") {
        askPermission(kShareRequest);
    } else if (name == "btn_close") {
        close();
    }
}

void AblumLayer::askPermission(int requestCode)
{
    qe::Weak<AblumLayer> self(this);
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // The manager has one callback slot, so a new request replaces the one before. The weak
    // reference turns a late answer into nothing.
    permissions->callback = [self](int code, bool granted) {
        if (AblumLayer* album = self.get()) {
            album->onPermissionGrantedResult(code, granted);
        }
    };
    permissions->requestRuntimePermissions(requestCode, kStoragePermission);
}

void AblumLayer::onPermissionGrantedResult(int requestCode, bool granted)
{
    if (!granted) {
        qe::log("-------->anroid runtime permisson was not  granted,requestcode = {}", requestCode);
        return;
    }
    qe::Weak<AblumLayer> self(this);
    // The request code chosen in touchEnd comes back here and selects the work, which runs through
    // a delay on the album instead of directly in the permission callback.
    ActionHelper::delayFunc(0, this, [self, requestCode] {
        AblumLayer* album = self.get();
        if (album && requestCode == kSaveRequest) {
            album->save();
        } else if (album && requestCode == kShareRequest) {
            album->share();
        }
    });
    qe::log("-------->anroid runtime permisson was granted,requestcode = {}", requestCode);
}

void AblumLayer::save()
{
    setInput(false);
    systemFunction.saveToAlbum(image, showSaveResult, mailTitle);
}

void AblumLayer::share()
{
    // A written file is reused: a second press mails the same path without writing again.
    if (sharePath.empty()) {
        std::string path = FilePathUtil::newSharePath();
        // Kept only once written, so that a later press tries again.
        if (path.empty() || !image || !image->saveToFile(path)) {
            qe::log("the photo could not be written for sharing; nothing was mailed");
            return;
        }
        sharePath = path;
    }
    systemFunction.sendEmailAndFilePic(mailTitle.c_str(), mailcontent.c_str(), sharePath.c_str());
}

void AblumLayer::close()
{
    setInput(false);
    qe::Weak<AblumLayer> self(this);
    studioLayer->playAction(
        "out",
        [self] {
            // A strong reference for the rest of this block: removing the popup may drop its last
            // owner, and closeCallback is a member that is still to be run.
            qe::Ref<AblumLayer> album = self.get();
            if (album) {
                album->removeFromParent();
                if (album->closeCallback) {
                    album->closeCallback();
                }
            }
            // Outside the check, so that input returns even if the album has already gone.
            setInput(true);
        },
        false);
}

void AblumLayer::onExitTransitionDidStart()
{
    BaseStepLayer::onExitTransitionDidStart();
    // An answer that arrives after the popup has gone is dropped.
    RuntimePermissionManager::getInstance()->callback = nullptr;
}
