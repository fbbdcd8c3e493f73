// The reference frame through the engine: a scene of sprites run by the director and drawn by the renderer, each
// frame finished on the GPU. Prints the mean time per frame and the draw calls of the last one.

#include "ReferenceFrame.h"

#include "view/HeadlessView.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace bench;

namespace {

// Called once per picture, each with its own key, so all sprites of one size share a texture.
// Returns null when no image could be made.
qe::Texture2D* texture(const Picture& picture, const std::string& key)
{
    qe::Ref<qe::Image> image = qe::create<qe::Image>(picture.width, picture.height, picture.pixels);
    return image ? qe::TextureCache::getInstance()->addImage(image, key) : nullptr;
}

// Corners are bottom-left, but the sprite is positioned by its centre, so half its size is added.
// With a size of 520 x 520, bigCorner(1) at (70, 240) becomes (330, 500).
void place(qe::Scene* scene, qe::Texture2D* texture, Corner corner)
{
    qe::Sprite* sprite = qe::Sprite::createWithTexture(texture);
    qe::Size size = sprite->contentSize();
    sprite->setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
    scene->addChild(sprite);
}

} // namespace

int main(int, char**)
{
    // SDL_Init picks the video driver, so the hint has to come first. The offscreen driver needs
    // no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench-engine: no video: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    qe::Ref<HeadlessView> view = HeadlessView::create(kWidth, kHeight, error);
    qe::Director* director = qe::Director::getInstance();
    if (view) {
        view->setDesignResolutionSize(kWidth, kHeight, qe::ResolutionPolicy::NoBorder);
        director->setOpenGLView(view);
    }
    // This one check also covers a view that could not be created, since the director is given a
    // view only when there is one.
    if (!director->renderer()) {
        std::fprintf(stderr, "bench-engine: no GL ES 2 context %s\n", error.c_str());
        return 1;
    }

    qe::Scene* scene = qe::Scene::create();
    // Sprites are added in the order the bare GL benchmark draws them: background, big, small.
    place(scene, texture(makePicture(kWidth, kHeight, true), "bench/background.png"), {0, 0});
    qe::Texture2D* big = texture(makePicture(kBig, kBig, false), "bench/big.png");
    for (int i = 0; i < kBigCount; ++i) {
        place(scene, big, bigCorner(i));
    }
    qe::Texture2D* small = texture(makePicture(kSmall, kSmall, false), "bench/small.png");
    for (int i = 0; i < kSmallCount; ++i) {
        place(scene, small, smallCorner(i));
    }
    director->runWithScene(scene);

    double total = 0;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        // The step is a fixed 1/60 and not the measured time, so a slow machine advances the scene
        // by the same amounts as a fast one.
        director->mainLoop(1.0f / 60, true);
        // Finishing inside the timed span makes the GPU's work count; otherwise the clock could
        // stop with commands still queued. The first 20 of the 320 frames are left out of the
        // total, which is then divided by 300.
        director->renderer()->finish();
        if (frame >= kWarmUpFrames) {
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::printf("engine frame: %.3f ms (%d draw calls)\n", total / kFrames, director->renderer()->drawCalls());

    director->reset();
    director->setOpenGLView(nullptr);
    return 0;
}
