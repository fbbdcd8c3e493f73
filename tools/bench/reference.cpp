// The reference frame in bare GL ES 2, the yardstick of every later speed figure: at 640 x 960, one opaque
// full-screen picture, three blended pictures of 520 x 520 and 500 blended pictures of 36 x 36, in three draw
// calls. Prints the mean time per frame, each frame finished with glFinish.

#include "ReferenceFrame.h"
#include <GLES2/gl2.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace bench;

// Maps pixels from the bottom left to clip space: with a half size of 320 x 480, x = 0 gives -1, x
// = 320 gives 0 and x = 640 gives 1.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
uniform vec2 u_halfSize;
varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_position / u_halfSize - 1.0, 0.0, 1.0);
    v_uv = a_uv;
})";

// GL ES 2 has no default float precision in fragment shaders, so without the precision line this
// would not compile.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); })";

// Ends the process with status 1, so callers can carry on without checking a result.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench-reference: %s: %s\n", what, SDL_GetError());
    std::exit(1);
}

// Needs a current GL context. It returns only shaders that compiled, as a failure ends the
// program.
GLuint compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        fail("a shader does not compile");
    }
    return shader;
}

// The pixels are copied during glTexImage2D, so a temporary picture may be passed. Filter and wrap
// modes are required here: the default minifying filter expects mipmaps, and sizes such as 520 or
// 36, not powers of two, need clamping in GL ES 2. Otherwise the texture would be incomplete and
// sample as black.
GLuint upload(const bench::Picture& picture)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    return texture;
}

// Quads as two triangles each: x, y, u, v per vertex.
struct Batch
{
    std::vector<float> vertices;
    // Adds 6 vertices of 4 floats, 24 floats in all; both triangles share the diagonal from (x, y)
    // to (x + w, y + h).
    void quad(float x, float y, float w, float h)
    {
        const float corners[6][4] = {{x, y, 0, 0}, {x + w, y, 1, 0},     {x + w, y + h, 1, 1},
                                     {x, y, 0, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}};
        for (const auto& c : corners) {
            vertices.insert(vertices.end(), c, c + 4);
        }
    }
    void draw(GLuint texture) const
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        // No buffer object is bound, so GL reads straight from the vector during glDrawArrays. The
        // stride of 16 bytes is four floats, with u, v two floats in. For 500 quads, 12000 floats
        // make 3000 vertices in one call.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, vertices.data());
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, vertices.data() + 2);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    }
};

} // namespace

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("no video");
    }
    // Attributes must be set before the window and context are created, as they are read then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        fail("no window");
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        fail("no GL ES 2 context");
    }
    SDL_GL_SetSwapInterval(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // Attribute locations take effect at linking, so they are bound before it. 0 and 1 are the
    // indices Batch::draw() uses.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glLinkProgram(program);
    glUseProgram(program);
    // glUniform2f writes to the program in use, so it follows glUseProgram. One call lasts for all
    // frames.
    glUniform2f(glGetUniformLocation(program, "u_halfSize"), kWidth / 2.0f, kHeight / 2.0f);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glViewport(0, 0, kWidth, kHeight);
    // The source colour is added unscaled: alpha 255 replaces what lies below, and alpha 0 with
    // zero colour leaves it as it was.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GLuint background = upload(makePicture(kWidth, kHeight, true));
    GLuint big = upload(makePicture(kBig, kBig, false));
    GLuint small = upload(makePicture(kSmall, kSmall, false));
    Batch backgroundQuad, bigQuads, smallQuads;
    backgroundQuad.quad(0, 0, kWidth, kHeight);
    // This loop and the next repeat the counts, sizes and formulas of ReferenceFrame.h as
    // literals, so a change there has to be made here too or the two benchmarks draw different
    // frames.
    for (int i = 0; i < 3; ++i) {
        bigQuads.quad(60.0f + i * 10, 40.0f + i * 200, 520, 520);
    }
    for (int i = 0; i < 500; ++i) {
        // The remainder keeps each quad inside the frame: for i = 17, x is 629 % 604 = 25 and y is
        // 901 % 924 = 901, so its top edge is at 937.
        smallQuads.quad(static_cast<float>((i * 37) % (kWidth - 36)), static_cast<float>((i * 53) % (kHeight - 36)), 36,
                        36);
    }

    double total = 0;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        // Blend state carries over from the previous frame, so it is switched off again for the
        // opaque background.
        glDisable(GL_BLEND);
        backgroundQuad.draw(background);
        glEnable(GL_BLEND);
        bigQuads.draw(big);
        smallQuads.draw(small);
        glFinish();
        if (frame >= kWarmUpFrames) {
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::printf("reference frame: %.3f ms\n", total / kFrames);

    // The context goes before its window, and takes the textures and program with it.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
