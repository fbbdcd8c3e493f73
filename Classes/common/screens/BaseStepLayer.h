#pragma once
// The base of every screen. It holds the screen's scene-file layer (made by the screen right after the base
// initialisation), the hint hand, the id of the screen's looping sound and the side buttons that slide in once
// the screen has come on. Each released button goes first to a class-wide handler registered under its name and
// otherwise to the screen's `touchEnd`; the back key goes to `onBack`. Concrete screens register themselves:
//
//     class ChooseLayer : public DynClass<ChooseLayer, BaseStepLayer> { ... };

#include "screens/StudioLayer.h"
#include "systemfunction/QMSystemFunction.h"

#include "core/Ref.h"
#include "registry/DynObject.h"
#include "scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qe {
class Widget;
}

class BaseStepLayer : public qe::Layer, public DynObject
{
public:
    using BtnClick = std::function<void(qe::Widget*)>;

    // The picture of the base's own hint hand.
    static const std::string handPicture;
    // The whoosh of a prop, a plate or a board flying in, on every kind of screen.
    static const std::string flyInSound;
    static constexpr int kHandZOrder = 300;
    // Frames whose longer side has at least this many pixels get the "_h" pictures.
    static constexpr float kLargeFrame = 2048;

    // Class-wide button handlers by widget name; null until the first one. Never cleared.
    static std::unique_ptr<std::unordered_map<std::string, BtnClick>> clickBtns;
    // The game's back-key handler; empty until the loading screen installs it.
    static std::function<bool()> keyBack;
    // Stores `handler` under `name`, replacing an earlier one; an empty handler is ignored.
    static void insertBtnClick(const std::string& name, BtnClick handler);

    // A released button that no class-wide handler took; nothing here.
    virtual void touchEnd(qe::Widget* widget) {}
    // The back key: `keyBack`'s answer, or false (not consumed) when there is none.
    virtual bool onBack();
    // Stops and hides the hint hand and sets it upright and opaque.
    virtual void stopPrompt();

    // On large frames: adds to the named node, at half scale, the picture whose file name has `suffix` before the
    // extension, when that file exists.
    void changeHDPic(const std::string& name, const std::string& suffix);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    BaseStepLayer() = default;
    ~BaseStepLayer() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    // Called by each screen's initialisation before it makes its scene-file layer.
    bool init();

    qe::Ref<StudioLayer> studioLayer;
    qe::Ref<qe::Node> fingerPrompt;
    // The platform bridge, for screens that call it.
    QMSystemFunction systemFunction;
    int loopSoundId = -1;
    std::vector<std::string> sideBtns{"btn_home"};

private:
    void fitBackground();
    void hideSideButtons();
    void slideInSideButtons();
    void animateNextButton();
    void routeButton(qe::Widget* widget);
};
