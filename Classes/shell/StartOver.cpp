/*
 * Hooks the shared buttons and the back key of the step screens to the start-over question and the
 * more-games page.
 */
#include "StartOver.h"

#include "ScreenChanges.h"

#include "screens/BaseStepLayer.h"
#include "systemfunction/QMSystemFunction.h"
#include "title/AskOnScene.h"

void StartOver::install()
{
    BaseStepLayer::insertBtnClick("btn_more", [](qe::Widget*) { QMSystemFunction().showMoreGame(); });
    BaseStepLayer::insertBtnClick("btn_home", [](qe::Widget*) { confirm(); });
    BaseStepLayer::keyBack = [] {
        confirm();
        return true;
    };
}

void StartOver::confirm()
{
    // Uses request() and not perform(), so that the row's interlude is played.
    askOnRunningScene("Do you want to start over with a new game?", [] { ScreenChanges::request("StartOver"); });
}
