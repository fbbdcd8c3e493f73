/*
 * Shows the menu overlay and sends its home button through a question to the home screen, past any
 * interlude.
 */
#include "UILayer.h"

#include "ScreenChanges.h"

#include "adloading/AdLoadingLayerBase.h"
#include "title/AskOnScene.h"

#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "ui/Widget.h"

namespace {

const ClassRegistration<UILayer> registration{"UILayer"};

} // namespace

bool UILayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    if (qe::Node* more = studioLayer->getNodeByName("btn_more_ui")) {
        more->setVisible(false);
        more->setScale(0);
    }
    return true;
}

void UILayer::touchEnd(qe::Widget* widget)
{
    if (widget->name() == "btn_home_ui") {
        confirmStartOver();
    } else if (widget->name() == "btn_more_ui") {
        systemFunction.showMoreGame();
    }
}

void UILayer::confirmStartOver()
{
    // The popup may still be open when the overlay is gone. The weak reference then gives null,
    // and a yes does nothing.
    qe::Weak<UILayer> self(this);
    askOnRunningScene("Are you sure you want to start over?", [self] {
        if (UILayer* overlay = self.get()) {
            overlay->returnHome();
        }
    });
}

void UILayer::returnHome()
{
    // Must be cleared first: a callback left by an earlier request would carry out its change
    // later and replace the home screen.
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    ScreenChanges::perform("MenuStartOver");
    // Touches and keys come through again even if the screen below had switched them off.
    qe::Director::getInstance()->eventDispatcher()->setEnabled(true);
}
