#pragma once
// A screen on which containers are dragged to a bowl and poured in one after another, after which a spoon comes
// and the player stirs until the mix pictures have run through. The derived screen loads its scene file, makes
// each container pourable when its turn comes, reacts to the pour events through the hooks below and fills the
// mix pictures. Scene nodes: "bowl", "bowlUp" (the rim drawn over the pour), "limit" (the drop area),
// "mixLayer" (the contents), "spoon", "spoonLImit" (the stirring area) and the optional hints and particles;
// poses "pouring", "mixPos", "mixing", "addPos", "start" of "bowl" and "bowlUp", "mixing" of "spoon".

#include "components/DragFall.h"
#include "components/MoveHideShade.h"
#include "components/TimerChangeComponent.h"
#include "effects/ShowDirection.h"
#include "screens/BaseStepLayer.h"

#include "action/Action.h"
#include "core/Ref.h"

#include <string>
#include <vector>

class BaseMakeLayer : public BaseStepLayer
{
public:
    static constexpr int kGravityHintTag = 987;
    static constexpr int kLiquidTag = 2100;
    static constexpr int kMixActionTag = 2222;
    static constexpr float kSecondsPerMixPicture = 2.4f;

    // The optional action run on "mixLayer" while stirring (retained).
    virtual qe::Action* getMixAction() const { return mixAction.get(); }
    virtual void setMixAction(qe::Action* action) { mixAction = action; }
    // The last mix picture is shown.
    virtual void mixEnd(ZRComponent* component, OperateListner* listener);
    // A container begins to pour / has poured.
    virtual void startFall(ZRComponent* component, OperateListner* listener);
    virtual void fallEnd(ZRComponent* component, OperateListner* listener);
    // A container is dragged over the drop area.
    virtual void moveToTarget(ZRComponent* component, OperateListner* listener);
    // The spoon comes in, once everything made pourable so far has been poured.
    virtual void showSpoon();

    // A widget named with "rote" wobbles.
    void touchEnd(qe::Widget* widget) override;
    void stopPrompt() override;
    void onEnter() override;

    // Makes `node` pourable into "limit"; the component counts as one more ingredient.
    DragFall* createDraOperate(qe::Node* node);
    void showBowl();
    void showNode(const std::string& name, ShowDirection direction, float delay);
    // Sends an emptied container (and its companion "<name>bowl") away after `delay` and turns touch input on.
    void hideThing(qe::Node* node, float delay);
    // Each named picture becomes an invisible shape clipping a copy of itself, named "inner".
    void changeNodeToClipping(const std::vector<std::string>& names);
    void showAddPrompt();
    void layerScale();
    void layerScaleBack();
    void scaleBowl() {}
    void scaleBackBowl() {}

protected:
    ~BaseMakeLayer() override = default;

    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    // "bowl" and "bowlUp" take a pose of the timeline, each only when it has one.
    void bowlsToPose(const std::string& animation, float seconds);
    // The named node takes a pose; false when the timeline has none for it.
    bool toPose(const std::string& name, const std::string& animation, float seconds);
    static void setTouchInput(bool on);

    qe::Ref<qe::Action> mixAction;
    qe::Ref<MoveHideShade> spoonDrag;
    qe::Ref<TimerChangeComponent> pictureChanger;
    qe::Vec2 spoonCheckPoint{0.2f, 0.2f};
    std::vector<std::string> mixPictures;
    bool moving = false;
    int poured = 0;
    int ingredients = 0;
    qe::Ref<qe::Node> gravityHint;
    qe::Ref<qe::Node> grid;

private:
    void dragged(DragFall* fall, MoveHideShade* drag, OperateListner* listener);
    void runGravityHint(DragFall* fall);
    void bounce(qe::Node* bowl);
    void spoonArrived();
    void firstStirStage(OperateListner* listener);
    void setUpStirring();
    void stir();
    void leaveStirArea();
    void pauseStirring();
};
