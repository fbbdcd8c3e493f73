#pragma once
// The decoration widgets on a running scene with a GL view: plain square pictures written to a temporary folder,
// and more than one finger on the glass.

#include "components_fixture.h"
#include "eating_fixture.h"
#include "temp_folder.h"

#include "render/Image.h"
#include "scene/GLView.h"

#include <string>
#include <vector>

class DecorateTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        auto* view = qe::create<OffscreenGLView>();
        ASSERT_NE(view, nullptr) << "no GL ES 2 context";
        view->setMultipleTouchEnabled(true);
        director->setOpenGLView(view);
    }
    void TearDown() override
    {
        input().touchCancel(2);
        ComponentTest::TearDown();
    }
    // A `side` x `side` picture of one colour.
    std::string picture(const std::string& name, int side)
    {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < side * side; ++i) {
            pixels.insert(pixels.end(), {200, 120, 60, 255});
        }
        const std::string path = (folder / name).string();
        EXPECT_TRUE(qe::create<qe::Image>(side, side, std::move(pixels))->saveToFile(path));
        return path;
    }
    void down(int finger, qe::Vec2 at) { input().touchDown(finger, at), frames(1); }
    void move(int finger, qe::Vec2 to) { input().touchMove(finger, to), frames(1); }
    void up(int finger, qe::Vec2 at) { input().touchUp(finger, at), frames(1); }
    using ComponentTest::down;
    using ComponentTest::move;
    using ComponentTest::up;

    TempFolder folder{"quillaby-decorate"};
};
