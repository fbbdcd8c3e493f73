/*
 * Keeps one hidden window, GL context and renderer for the whole test program and gives them to
 * the drawing tests. The first call of context() opens them, and a failure on the way shows as a
 * null renderer, which SetUp() checks. SetUp() then begins a black frame, the test queues its
 * drawing, and frame() turns the queue into an image that at() reads pixel by pixel.
 */
#include "render_gl_context.h"

#include "core/Object.h"
#include "core/Ref.h"

#include <SDL2/SDL.h>

namespace qe::test {

namespace {
struct Context
{
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

// Gives up at the first step that fails and leaves the renderer null, so the caller needs no error
// code.
void open(Context& c)
{
    // SDL reads the hint while it starts the video system, so it has to be set before SDL_Init.
    // The GL attributes below likewise count only if set before the window is created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    c.window =
        SDL_CreateWindow("render tests", 0, 0, GLTest::kWidth, GLTest::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!c.window) {
        return;
    }
    c.gl = SDL_GL_CreateContext(c.window);
    if (!c.gl) {
        return;
    }
    c.renderer = std::make_unique<Renderer>();
    if (!c.renderer->init()) {
        // A renderer that could not start is dropped, so that a renderer that is there has also
        // been initialised.
        c.renderer.reset();
    }
}

Context& context()
{
    static Context made;
    // The comma expression runs open() as part of starting a static, so it happens once, after
    // `made` exists, and a failed try is not repeated.
    static const bool opened = (open(made), true);
    (void)opened;
    return made;
}
} // namespace

void GLTest::SetUpTestSuite()
{
    context();
}

void GLTest::SetUp()
{
    // A fatal failure in SetUp() keeps the test body from running, so renderer() is not used on a
    // null pointer there.
    ASSERT_TRUE(context().renderer) << "no GL ES 2 context: " << SDL_GetError();
    renderer().setViewport(Size(kWidth, kHeight), kWidth, kHeight);
    renderer().beginFrame(Color4F(0, 0, 0, 1));
}

void GLTest::TearDown()
{
    AutoreleasePool::drain();
}

Renderer& GLTest::renderer()
{
    return *context().renderer;
}

Ref<Image> GLTest::frame()
{
    return Ref<Image>(renderer().captureFrame());
}

GLTest::Rgba GLTest::at(const Image& image, int x, int y)
{
    uint32_t p = image.pixel(x, y);
    // Red is in the highest byte and alpha in the lowest: 0xFF8000FF gives 255, 128, 0, 255.
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

void writeSolidPng(const std::string& path, int width, int height, Color4B color)
{
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    }
    Ref<Image> image = create<Image>(width, height, std::move(pixels));
    // ASSERT_TRUE returns from the function without a value, which is why this one is void. The
    // caller goes on after a failure here.
    ASSERT_TRUE(image && image->saveToFile(path));
}

} // namespace qe::test
