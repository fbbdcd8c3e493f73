#pragma once
// The frame every preparation screen of a recipe stands on: it loads the screen's scene file, lays the menu
// overlay over it, hides the props that are not yet in play, calls `showUI` 0.1 s after entering, points with the
// hint hand, wires gesture components to props, and plays the finish before the screen asks for its change.
//
//     class MakeCornStep2Layer : public DynClass<MakeCornStep2Layer, RecipeStepLayer> { ... };

#include "components/TouchNodeComponent.h"
#include "recipe/SceneStepLayer.h"

#include <functional>
#include <initializer_list>
#include <string>

class RecipeStepLayer : public SceneStepLayer
{
public:
    using Callback = std::function<void()>;
    using Listener = std::function<void(ZRComponent*, OperateListner*)>;

    static constexpr int kOverlayZOrder = 30;
    static constexpr int kFingerZOrder = 1000;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kHintSeconds = 0.8f;
    static constexpr float kFinishDelay = 2.3f;
    // The class that draws the menu overlay, built by name so that no recipe screen has to know it.
    static constexpr const char* kOverlayClass = "UILayer";
    static const std::string finishParticles;
    static const std::string doneSound;

    void onEnterTransitionDidFinish() override;
    // The first props fly in.
    virtual void showUI() = 0;

protected:
    // The scene file with its hint hand at z 1000 and `hidden` made invisible, and the overlay at z 30. False when
    // the base fails.
    bool initStep(const std::string& sceneFile, std::initializer_list<const char*> hidden);
    // What the step starts once it has entered (music, accelerometer), before `showUI` is due.
    virtual void stepEntered() {}

    // The anchor point of `target` in the hint hand's parent space.
    qe::Vec2 handPointAt(qe::Node* target) const;

    // The hand shows a drag from one node's anchor point to another's, again and again.
    void hintDrag(qe::Node* from, qe::Node* to);
    // The same between two points of the hand's parent space.
    void hintMove(qe::Vec2 from, qe::Vec2 to);
    // The hand bobs over a node's anchor point.
    void hintBob(qe::Node* target);

    // A tap component on `prop`; touch began stops the hint.
    TouchNodeComponent* tapOn(qe::Node* prop);

    // The finish burst and chime in the middle of the scene-file layer; `then` after `delay`.
    void finish(Callback then, float delay = kFinishDelay);

    // Shows a particle node and starts it again, optionally with another texture.
    static void restartParticles(qe::Node* node, const std::string& texture = "");
    static void stopParticles(qe::Node* node);
};
