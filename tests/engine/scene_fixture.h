#pragma once
// A director with a view of 640 x 960 points and no GL, reset around each test; frames of 1/60 s.

#include "core/Object.h"
#include "scene/Director.h"
#include "scene/GLView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe::test {

class HeadlessView : public GLView
{
public:
    bool init()
    {
        setFrameSize({640, 960});
        setDesignResolutionSize(640, 960, ResolutionPolicy::NoBorder);
        return true;
    }
    void swapBuffers() override {}
    bool makeCurrent() override { return false; }
};

class SceneTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override
    {
        director = Director::getInstance();
        director->reset();
        director->setOpenGLView(qe::create<HeadlessView>());
    }
    void TearDown() override
    {
        director->reset();
        director->setSceneChangeListener(nullptr);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            director->mainLoop(kFrame, false);
        }
    }

    Director* director = nullptr;
    // What happened, in order, for tests of ordering.
    std::vector<std::string> events;
};

} // namespace qe::test
