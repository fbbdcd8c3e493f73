#pragma once
// Scene changes that take time. A transition is handed to replaceScene or pushScene in place of the new scene.
// While it runs, both scenes have entered and run their actions, and input is off; the running scene is still the
// old one. At its end the director switches input on, makes the new scene the running one, lets it hear
// "entering finished", and lets the old one exit (and go, unless a push keeps it).

#include "scene/Scene.h"

namespace qe {

class LayerColor;
class NodeGrid;

class TransitionScene : public Scene
{
public:
    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    float duration() const { return duration_; }
    // What the driver reports: "fade" or "page".
    virtual const char* kind() const = 0;
    // The colour faded through; black where there is none.
    virtual Color3B color() const { return {0, 0, 0}; }

    // Called by the director when the change begins: `out` hears "exit starts", the new scene enters.
    void start(Scene* out);
    // Exits whichever of the two scenes is still in.
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override = default;
    bool initWithScene(float duration, Scene* in);
    // Starts the subclass's actions on the transition itself; they end by calling finish().
    virtual void run() = 0;
    // Draws the two scenes as this moment of the transition shows them.
    virtual void drawScenes(Renderer& renderer, const Mat4& transform) = 0;
    void finish();

    Ref<Scene> in_;
    Ref<Scene> out_;
    float duration_ = 0;
};

// Fades the old scene to a colour over the first half, then the new scene from it.
class TransitionFade : public TransitionScene
{
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = {0, 0, 0});
    bool init(float duration, Scene* scene, Color3B color);
    const char* kind() const override { return "fade"; }
    Color3B color() const override { return color_; }
    const char* className() const override { return "TransitionFade"; }

protected:
    TransitionFade() = default;
    ~TransitionFade() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);
    void run() override;
    void drawScenes(Renderer& renderer, const Mat4& transform) override;

private:
    Color3B color_;
    Ref<LayerColor> veil_;
    bool showingIn_ = false;
};

// Curls the old scene away like a page, uncovering the new one; backwards, the new page curls back down over the old.
class TransitionPageTurn : public TransitionScene
{
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards = false);
    bool init(float duration, Scene* scene, bool backwards);
    const char* kind() const override { return "page"; }
    const char* className() const override { return "TransitionPageTurn"; }

protected:
    TransitionPageTurn() = default;
    ~TransitionPageTurn() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);
    void run() override;
    void drawScenes(Renderer& renderer, const Mat4& transform) override;

private:
    bool backwards_ = false;
    // Bends the page through the page-turn effect.
    Ref<NodeGrid> page_;
};

} // namespace qe
