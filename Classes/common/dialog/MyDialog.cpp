/*
 * Carries a popup from its entrance to its report. The scene file is loaded and held on frame 0,
 * the entrance plays once the popup has entered the scene, and a button or the back key stores a
 * result and starts the exit. When the exit has played, the popup leaves its parent and hands the
 * stored result to the callback. While `isChange` is true, the back key is consumed without
 * effect.
 */
#include "dialog/MyDialog.h"
#include "dialog/KeyBackEvent.h"

#include "render/Label.h"
#include "stage/SceneFile.h"
#include "stage/Timeline.h"
#include "ui/Text.h"

using namespace qe;

const std::string MyDialog::oneBtnPath = "popLayer/pop_ok.stg";
const std::string MyDialog::twoBtnPath = "popLayer/pop_yesno.stg";
const std::string MyDialog::lableName = "pop_Text";
const std::string MyDialog::bgName = "popup_bg";
const std::string MyDialog::okName = "btn_ok";
const std::string MyDialog::yesName = "btn_yes";
const std::string MyDialog::noName = "btn_no";
const std::string MyDialog::closeName = "btn_close";

namespace {

constexpr const char* kShowSound = "showAudio";
constexpr const char* kInAnimation = "in";
constexpr const char* kOutAnimation = "out";
constexpr int kConfirm = 0;
constexpr int kDecline = 1;

} // namespace

MyDialog* MyDialog::create(std::string text, std::string file)
{
    return qe::create<MyDialog>(text, file);
}

bool MyDialog::init(const std::string& text, const std::string& file)
{
    text_ = text;
    if (!StudioLayer::init(file, true)) {
        return false;
    }
    setLocalZOrder(kZOrder);
    showText();
    popupBg_ = getNodeByName(bgName);
    if (timeline_) {
        // Stays on the first frame until show() plays the entrance.
        timeline_->gotoFrameAndPause(0);
    }
    return true;
}

void MyDialog::showText()
{
    Node* node = getNodeByName(lableName);
    // The scene file may hold the text as either kind of node, and only a label gets the wrapping
    // box. With any other node, or none, the text is left unset.
    if (auto* label = dynamic_cast<Label*>(node)) {
        label->setString(text_);
        label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
        label->setDimensions(kTextWidth, kTextHeight);
    } else if (auto* text = dynamic_cast<Text*>(node)) {
        text->setString(text_);
    }
}

void MyDialog::onEnterTransitionDidFinish()
{
    StudioLayer::onEnterTransitionDidFinish();
    // Inert until the entrance has played.
    isChange = true;
    // Weak, so that a handler called after the popup is gone answers false and leaves the press to
    // the nodes behind.
    Weak<MyDialog> self(this);
    KeyBackEvent::getInstance()->addBackEvent(
        [self] {
            MyDialog* dialog = self.get();
            return dialog ? dialog->onBack() : false;
        },
        this);
    show();
}

void MyDialog::show()
{
    playNodeSound(kShowSound);
    playAction(
        kInAnimation, [this] { isChange = false; }, false);
}

void MyDialog::dismiss()
{
    playAction(
        kOutAnimation,
        [this] {
            isChange = false;
            actionEnd(0);
        },
        false);
}

void MyDialog::actionEnd(float)
{
    // Leaving the parent may drop the last reference; this one keeps the popup alive until the
    // callback has returned.
    Ref<MyDialog> keepAlive(this);
    removeFromParent();
    if (dialogCallBack) {
        dialogCallBack(this, result_);
    }
}

void MyDialog::clickBtn(Widget* widget)
{
    const std::string& name = widget->name();
    if (name == okName || name == yesName) {
        result_ = kConfirm;
    } else if (name == noName || name == closeName) {
        result_ = kDecline;
    } else if (result_ == -1) {
        // Not a known button and no result stored yet: there is nothing to report, so the popup
        // stays.
        return;
    }
    isChange = true;
    dismiss();
}

bool MyDialog::onBack()
{
    if (!isChange) {
        result_ = kDecline;
        dismiss();
    }
    // Consumed even while `isChange` is set, so that the press does not reach the handlers behind
    // the popup.
    return true;
}
