/*
 * Builds the two-button dialog and hangs it on the running scene; result 0 is the yes that runs
 * the callback, other results do nothing, and an empty callback is tolerated.
 */
#include "title/AskOnScene.h"

#include "dialog/MyDialog.h"

#include "scene/Director.h"
#include "scene/Scene.h"

void askOnRunningScene(const std::string& question, std::function<void()> onYes)
{
    qe::Scene* running = qe::Director::getInstance()->runningScene();
    MyDialog* dialog = running ? MyDialog::create(question, MyDialog::twoBtnPath) : nullptr;
    if (!dialog) {
        return;
    }
    dialog->dialogCallBack = [onYes = std::move(onYes)](MyDialog*, int result) {
        if (result == 0 && onYes) {
            onYes();
        }
    };
    running->addChild(dialog);
}
