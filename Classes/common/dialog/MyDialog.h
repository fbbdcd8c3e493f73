#pragma once
// The game's modal popup: a scene file with a text and one or two buttons. It animates in ("in"), reports the
// pressed button through `dialogCallBack` once it has animated out ("out") and left the scene, and answers the
// back key itself, as "no". Results: 0 for "btn_ok" and "btn_yes", 1 for "btn_no", "btn_close" and the back key.
//
//     MyDialog* dialog = MyDialog::create("Are you sure you want to reset?", MyDialog::twoBtnPath);
//     dialog->dialogCallBack = [this](MyDialog*, int result) { ... };
//     runningScene->addChild(dialog);

#include "screens/StudioLayer.h"

#include <functional>
#include <string>

class MyDialog : public DynClass<MyDialog, StudioLayer>
{
public:
    static const std::string oneBtnPath;
    static const std::string twoBtnPath;
    static const std::string lableName;
    static const std::string bgName;
    static const std::string okName;
    static const std::string yesName;
    static const std::string noName;
    static const std::string closeName;
    // The local z-order the popup is made with, above every screen.
    static constexpr int kZOrder = 600;
    // The size the text is wrapped and centred in when it is a label.
    static constexpr float kTextWidth = 380;
    static constexpr float kTextHeight = 130;

    // The popup of `file` showing `text`; null when it cannot be made.
    static MyDialog* create(std::string text, std::string file);
    bool init(const std::string& text, const std::string& file);

    // Called with the popup and the result, after it has left the scene.
    std::function<void(MyDialog*, int)> dialogCallBack;

    void clickBtn(qe::Widget* widget) override;
    virtual bool onBack();

    // Plays the entrance; the buttons come alive when it ends.
    void show();
    // Plays the exit; `actionEnd` follows it.
    void dismiss();
    // Leaves the scene and reports the result.
    void actionEnd(float);

    void onEnterTransitionDidFinish() override;
    const char* className() const override { return "MyDialog"; }

private:
    void showText();

    int result_ = -1;
    std::string text_;
    qe::Node* popupBg_ = nullptr;
};
