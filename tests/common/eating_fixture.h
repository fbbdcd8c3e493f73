#pragma once
// Eating on real GL: a hidden off-screen GL ES 2 window of 640 x 960 as the director's view, a running scene,
// food and bite pictures written for the test, and real touches through the director's input queue.

#include "engine/scene_fixture.h"
#include "temp_folder.h"

#include "core/Ref.h"
#include "input/InputQueue.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

class OffscreenGLView : public qe::GLView
{
public:
    bool init()
    {
        setFrameSize({640, 960});
        setDesignResolutionSize(640, 960, qe::ResolutionPolicy::NoBorder);
        return surface().gl != nullptr;
    }
    void swapBuffers() override {}
    bool makeCurrent() override { return SDL_GL_MakeCurrent(surface().window, surface().gl) == 0; }

private:
    struct Surface
    {
        SDL_Window* window = nullptr;
        SDL_GLContext gl = nullptr;
    };
    // One window for the whole program.
    static Surface& surface()
    {
        static Surface made = [] {
            Surface s;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                return s;
            }
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
            s.window = SDL_CreateWindow("eating", 0, 0, 640, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            s.gl = s.window ? SDL_GL_CreateContext(s.window) : nullptr;
            return s;
        }();
        return made;
    }
};

class EatingTest : public qe::test::SceneTest
{
protected:
    // The food: 200 x 200, centred on (320, 480). A bite: a disc of radius 30.
    static constexpr qe::Vec2 kFoodCentre{320, 480};
    static constexpr int kFoodSide = 200;
    static constexpr int kBiteRadius = 30;
    static constexpr qe::Color3B kFood{200, 100, 50};

    void SetUp() override
    {
        SceneTest::SetUp();
        auto* view = qe::create<OffscreenGLView>();
        ASSERT_NE(view, nullptr) << "no GL ES 2 context: " << SDL_GetError();
        director->setOpenGLView(view);
        ASSERT_NE(director->renderer(), nullptr);
        scene = qe::Scene::create();
        director->runWithScene(scene);
        frames(1);
        foodPicture = picture(
            "food.png", kFoodSide, [](int, int) { return true; }, kFood);
        bitePicture =
            picture("bite.png", 2 * kBiteRadius,
                    [](int x, int y) { return std::hypot(x + 0.5 - kBiteRadius, y + 0.5 - kBiteRadius) < kBiteRadius; },
                    {255, 255, 255});
    }

    // A square picture of `side`, opaque where `inside` holds, transparent elsewhere.
    template <class Inside> std::string picture(const std::string& name, int side, Inside inside, qe::Color3B colour)
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool on = inside(x, y);
                pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, uint8_t(on ? 255 : 0)});
            }
        }
        const std::string path = (folder / name).string();
        qe::Ref<qe::Image> image = qe::create<qe::Image>(side, side, std::move(pixels));
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    // The screen as drawn now, upright.
    qe::Ref<qe::Image> screen()
    {
        director->drawScene();
        return qe::Ref<qe::Image>(director->renderer()->captureFrame());
    }
    // The colour at a world point of an upright screen picture; alpha is dropped (the window is opaque).
    static qe::Color3B at(const qe::Image& image, qe::Vec2 world)
    {
        const uint32_t p = image.pixel(int(world.x), image.height() - 1 - int(world.y));
        return {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8)};
    }

    qe::InputQueue& input() { return *director->inputQueue(); }
    void bite(qe::Vec2 from, qe::Vec2 to)
    {
        input().touchDown(1, from);
        frames(1);
        input().touchMove(1, to);
        frames(1);
        input().touchUp(1, to);
        frames(1);
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    TempFolder folder{"quillaby-eating"};
    qe::Ref<qe::Scene> scene;
    std::string foodPicture;
    std::string bitePicture;
};
