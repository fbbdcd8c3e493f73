#pragma once
// A running scene on a view of a chosen frame size (without drawing), frames of 1/60 s and real touches through
// the input queue: the stage the framework's screen, popup and effect tests play on.

#include "core/Object.h"
#include "input/InputQueue.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

// A frame of the given size with no GL context: visible sizes are real, nothing is drawn.
class FrameOnlyView : public qe::GLView
{
public:
    bool init(qe::Size frame)
    {
        setFrameSize(frame);
        return true;
    }
    void swapBuffers() override {}
    bool makeCurrent() override { return false; }
};

class StageTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60;

    // 640 x 960 points on a frame of `frame` pixels, shown whole (as the game sets it up).
    void openStage(qe::Size frame = {640, 960}, qe::Size design = {640, 960})
    {
        qe::Director* director = qe::Director::getInstance();
        auto* view = qe::create<FrameOnlyView>(frame);
        float scale = std::min(frame.width / design.width, frame.height / design.height);
        view->setDesignResolutionSize(frame.width / scale, frame.height / scale, qe::ResolutionPolicy::NoBorder);
        director->setOpenGLView(view);
        scene = qe::Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    void TearDown() override
    {
        qe::Director* director = qe::Director::getInstance();
        director->reset();
        director->setOpenGLView(nullptr);
        qe::AutoreleasePool::drain();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            qe::Director::getInstance()->mainLoop(kFrame, false);
        }
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    qe::InputQueue* input() { return qe::Director::getInstance()->inputQueue(); }
    // A tap at a world point, delivered over the next frames.
    void tap(qe::Vec2 at)
    {
        input()->touchDown(1, at);
        frames(1);
        input()->touchUp(1, at);
        frames(1);
    }
    void backKey()
    {
        input()->backKey();
        frames(1);
    }

    qe::Scene* scene = nullptr;
};
