/*
 * Collects geometry, meshes and GL commands in call order and replays them on flush, joining
 * neighbouring geometry of equal texture, blend and threshold into one draw call. Targets are
 * tracked twice: `queueTargets` follows what is being queued, `execTargets` what GL draws into
 * during the replay, so changes of target, stencil and scissor travel through the queue as
 * commands. A clip takes one stencil bit per nesting level and needs this order:
 * `beginClipStencil`, the shape, `beginClipContent`, the content, `endClip`. Flushing needs a
 * successful `init` and a current GL context.
 */
#include "render/Renderer.h"

#include "core/Log.h"
#include "core/Ref.h"
#include "render/Framebuffer.h"
#include "render/GLHeaders.h"
#include "render/Image.h"
#include "render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace qe {

namespace {

constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;
// Indices have 16 bits, which limits how many vertices one batch can address.
constexpr size_t kMaxBatchVertices = std::numeric_limits<uint16_t>::max();
// One level for each bit of an 8-bit stencil buffer.
constexpr int kMaxClipDepth = 8;

// A rectangle of framebuffer pixels, its high edges excluded; empty when a high edge is not above its low one.
struct PixelBox
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Boxes that do not meet give crossed edges rather than zeros, which `empty` reports as empty
    // too.
    PixelBox operator&(const PixelBox& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelBox shifted(int x, int y) const { return {x0 + x, y0 + y, x1 + x, y1 + y}; }
};

// The pixels that geometry within `low`..`high` (points) may touch, through `projection` onto a viewport of
// `width` x `height` pixels, relative to its corner: a pixel of margin against rounding.
PixelBox pixelsCovered(Vec2 low, Vec2 high, const Mat4& projection, int width, int height)
{
    const PixelBox whole{0, 0, width, height};
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const glm::vec4 clip = projection * glm::vec4(corner, 0, 1);
        // At or behind the eye the division below would blow up or mirror the corner, so the whole
        // viewport is assumed instead.
        if (clip.w <= 1e-6f) {
            return whole;
        }
        // Clip coordinates run from -1 to 1. With 200 points across 400 pixels, x = 50 projects to
        // -0.5 and lands on pixel 100; as a low edge it becomes 99, as a high edge 101.
        const float x = (clip.x / clip.w + 1) * 0.5f * float(width), y = (clip.y / clip.w + 1) * 0.5f * float(height);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Clamped while still a float, because converting a value beyond the range of int is
    // undefined.
    const auto lowEdge = [](float v, int size) { return int(std::clamp(std::floor(v) - 1, 0.0f, float(size))); };
    const auto highEdge = [](float v, int size) { return int(std::clamp(std::ceil(v) + 1, 0.0f, float(size))); };
    return PixelBox{lowEdge(minX, width), lowEdge(minY, height), highEdge(maxX, width), highEdge(maxY, height)} & whole;
}

// One pair of sources, specialised by defines: TINTED multiplies by the vertex colour (batches of plain white
// vertices skip it, which software GL feels); ALPHA_TEST drops fragments at or below the threshold (clip shapes).
const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
#ifdef TINTED
attribute vec4 a_color;
varying vec4 v_color;
#endif
void main() {
    gl_Position = u_mvp * a_position;
    v_texCoord = a_texCoord;
#ifdef TINTED
    v_color = a_color;
#endif
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
#ifdef TINTED
varying vec4 v_color;
#endif
#ifdef ALPHA_TEST
uniform float u_threshold;
#endif
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
#ifdef TINTED
    color *= v_color;
#endif
#ifdef ALPHA_TEST
    if (color.a <= u_threshold) discard;
#endif
    gl_FragColor = color;
}
)";

struct Program
{
    // A location of -1 means the program lacks that uniform, as `threshold` does without
    // ALPHA_TEST.
    GLuint id = 0;
    GLint mvp = -1, threshold = -1;
};

// GL joins the defines and the source into one text, so one source serves several programs.
// Returns 0 on failure, after logging the compiler's message.
GLuint compile(GLenum type, const char* defines, const char* source)
{
    GLuint shader = glCreateShader(type);
    const char* parts[2] = {defines, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log("render: shader does not compile: {}", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool link(Program& program, const char* defines)
{
    GLuint vs = compile(GL_VERTEX_SHADER, defines, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, defines, kFragmentShader);
    if (!vs || !fs) {
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    // Locations take effect at linking, so they are bound before it. Sharing them across the
    // programs lets `flush` set up attributes without asking which program is in use. Binding a
    // name the shader does not have, such as `a_color` when untinted, is no error.
    glBindAttribLocation(program.id, kPosition, "a_position");
    glBindAttribLocation(program.id, kTexCoord, "a_texCoord");
    glBindAttribLocation(program.id, kColor, "a_color");
    glLinkProgram(program.id);
    // The shaders are only marked for deletion here; GL keeps them while they are attached to the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("render: program does not link");
        return false;
    }
    program.mvp = glGetUniformLocation(program.id, "u_mvp");
    program.threshold = glGetUniformLocation(program.id, "u_threshold");
    // Setting a uniform acts on the program in use. The sampler stays on unit 0, the one `flush`
    // activates, so it is set just once.
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    return true;
}

// One unit is one point and the origin is the bottom left, whatever the pixel size of the
// viewport.
Mat4 ortho(Size size)
{
    return glm::ortho(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f);
}

} // namespace

// A run of geometry for one draw call: ranges in the shared vertex and index lists. Its indices
// count from `firstVertex`, not from the start of the vertex list.
struct Renderer::Batch
{
    GLuint texture = 0;
    BlendFunc blend;
    float threshold = 1; // below 1: drawn with the alpha test
    bool tinted = false; // some vertex is not plain white
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

// What is queued, what GL is known to be set to, and the two stacks of targets. The queue holds
// only kinds and positions; the contents lie in `batches`, `meshes` and `commands`, so these lists
// are emptied together with it.
struct Renderer::Impl
{
    enum class Kind
    {
        Batch,
        Mesh,
        Command
    };
    struct Entry
    {
        Kind kind;
        size_t index;
    };
    // Holds its own vertices and indices until the flush, and a projection of its own that
    // replaces the target's.
    struct Mesh
    {
        GLuint texture;
        std::vector<MeshVertex> vertices;
        std::vector<uint16_t> indices;
        Mat4 viewProjection;
        bool depth;
    };
    struct QueueTarget
    {
        Size size;
        Mat4 projection;
        int pixelWidth = 1, pixelHeight = 1;
        // The corners of what the geometry queued into it covers, in its points; anything else queued may cover
        // it all.
        Vec2 drawnLow{std::numeric_limits<float>::max()};
        // Low above high means nothing was drawn yet, and the first point then sets both corners.
        Vec2 drawnHigh{std::numeric_limits<float>::lowest()};
        bool drawnAnywhere = false;
    };
    // What a target had drawn before a clip's shape began, while the shape's own bounds are gathered.
    struct ShapeStart
    {
        Vec2 drawnLow, drawnHigh;
        bool drawnAnywhere;
    };
    // A target as the replay sees it. Its boxes are in framebuffer pixels, with the viewport's
    // offset already added.
    struct ExecTarget
    {
        GLuint framebuffer = 0;
        int width = 1, height = 1;
        Mat4 projection{1.0f};
        int clipDepth = 0;
        // Where the target starts in its framebuffer (only the window's may be off the corner).
        int x = 0, y = 0;
        // Clipping keeps every stencil bit at 0 outside the pixels its last shape may have marked, so a clip
        // clears only those (or nothing). Every shape marks 1; an inverted clip keeps where its bit stays 0.
        std::array<PixelBox, kMaxClipDepth> marked{};
        std::array<bool, kMaxClipDepth> inverted{};
        // The scissor at each depth: the viewport narrowed by every plain clip's shape around it (nothing of
        // a plain clip's content shows outside its shape, so those pixels are not even filled).
        std::array<PixelBox, kMaxClipDepth + 1> scissorAt{};

        PixelBox viewport() const { return {x, y, x + width, y + height}; }
        // A target whose stencil is not known clean: every bit may be set anywhere.
        void markedEverywhere() { marked.fill(viewport()); }
    };

    // `plain` multiplies by the vertex colour, `untinted` serves batches of white vertices, and
    // `alphaTest` draws clip shapes with a threshold below 1.
    Program plain, untinted, alphaTest;
    GLuint vertexBuffer = 0, indexBuffer = 0, meshBuffer = 0;
    // Stands in when geometry comes without a texture, so that its vertex colours show unchanged.
    Ref<Texture2D> white;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Batch> batches;
    std::vector<Mesh> meshes;
    std::vector<std::function<void()>> commands;
    std::vector<Entry> queue;

    // The first entry is the window, here and in `execTargets`, and it is not popped.
    std::vector<QueueTarget> queueTargets{QueueTarget{}};
    // Holds an entry while a clip's shape is being queued; the last one applies to the geometry
    // queued next.
    std::vector<float> stencilThresholds;
    std::vector<ShapeStart> shapeStarts;

    std::vector<ExecTarget> execTargets{ExecTarget{}};
    // GL state known to be set; reset after anything else touched GL.
    const Program* boundProgram = nullptr;
    GLuint boundTexture = 0;
    int blendState = -1; // -1 unknown, 0 off, else the BlendFunc packed
    // Compared by address, not by content. A command may replace the target behind that address,
    // which is one reason `flush` forgets the state after each command.
    const Mat4* uploadedProjection = nullptr;

    // Makes the next draw set program, texture, blend and projection again. Needed whenever code
    // outside these helpers may have changed GL, or their comparisons would skip a call that is
    // required.
    void forgetState()
    {
        boundProgram = nullptr;
        boundTexture = 0;
        blendState = -1;
        uploadedProjection = nullptr;
    }

    void useProgram(const Program& program, const Mat4& mvp)
    {
        if (boundProgram != &program) {
            glUseProgram(program.id);
            boundProgram = &program;
            // Uniforms belong to a program, so a newly bound one may still hold an older
            // projection.
            uploadedProjection = nullptr;
        }
        if (uploadedProjection != &mvp) {
            glUniformMatrix4fv(program.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
            uploadedProjection = &mvp;
        }
    }

    void bindTexture(GLuint texture)
    {
        if (boundTexture != texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
    }

    void setBlend(BlendFunc blend)
    {
        // The 1 keeps a blend whose two factors are both 0 apart from blending switched off. The
        // usual premultiplied pair, 1 and 771, packs to 66308.
        const int packed = blend == BlendFunc::disable() ? 0 : ((blend.src << 16) | blend.dst) + 1;
        if (packed == blendState) {
            return;
        }
        if (packed == 0) {
            glDisable(GL_BLEND);
        } else {
            // Both unknown and off need the enable; between two active blends only the factors
            // change.
            if (blendState <= 0) {
                glEnable(GL_BLEND);
            }
            glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
        }
        blendState = packed;
    }

    // The scissor the drawing runs under; none outside clips.
    std::optional<PixelBox> activeScissor;

    void scissorTo(std::optional<PixelBox> box)
    {
        // Remembered as well as applied, so that `applyScissor` can bring it back after a command
        // or at the next flush.
        activeScissor = box;
        applyScissor();
    }

    void applyScissor() const
    {
        if (!activeScissor) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const PixelBox& box = *activeScissor;
        glEnable(GL_SCISSOR_TEST);
        // GL rejects negative sizes, so a box with crossed edges becomes one of size zero, which
        // lets no pixel through.
        glScissor(box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
    }

    // Sets stencil test and scissor for content at the target's present depth. A pixel passes when
    // each level's bit is 1 for a plain clip and 0 for an inverted one.
    void applyClip(const ExecTarget& target)
    {
        if (target.clipDepth == 0) {
            glDisable(GL_STENCIL_TEST);
            scissorTo(std::nullopt);
            return;
        }
        const int depth = std::min(target.clipDepth, kMaxClipDepth);
        // At depth 2 the mask is binary 11. With the inner clip inverted, `wanted` is 01: inside
        // the outer shape and outside the inner one.
        const GLuint mask = (1u << depth) - 1;
        GLuint wanted = 0;
        for (int bit = 0; bit < depth; ++bit) {
            wanted |= target.inverted[bit] ? 0 : 1u << bit;
        }
        glEnable(GL_STENCIL_TEST);
        // Content only tests the stencil; writing to it would spoil the marks for what is drawn
        // after it.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted), mask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        scissorTo(target.scissorAt[depth]);
    }

    void bindTarget(const ExecTarget& target)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(target.x, target.y, target.width, target.height);
        // Returning to a target in the middle of a clip must bring its stencil test and scissor
        // back too.
        applyClip(target);
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer()
{
    // The buffers are made once the programs have linked, so 0 means `init` did not get that far.
    // The GL context must still be current here.
    if (impl_->vertexBuffer) {
        glDeleteBuffers(1, &impl_->vertexBuffer);
        glDeleteBuffers(1, &impl_->indexBuffer);
        glDeleteBuffers(1, &impl_->meshBuffer);
        glDeleteProgram(impl_->plain.id);
        glDeleteProgram(impl_->untinted.id);
        glDeleteProgram(impl_->alphaTest.id);
    }
}

bool Renderer::init()
{
    if (!link(impl_->plain, "#define TINTED\n") || !link(impl_->untinted, "") ||
        !link(impl_->alphaTest, "#define TINTED\n#define ALPHA_TEST\n")) {
        return false;
    }
    glGenBuffers(1, &impl_->vertexBuffer);
    glGenBuffers(1, &impl_->indexBuffer);
    glGenBuffers(1, &impl_->meshBuffer);
    const uint8_t white[4 * 4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    impl_->white = create<Texture2D>();
    if (!impl_->white->initPremultiplied(4, 4, white)) {
        return false;
    }
    // The window's framebuffer is not 0 on every platform, so whatever is bound at this moment is
    // taken as the window.
    impl_->execTargets.front().framebuffer = boundFramebuffer();
    // Draw order decides what covers what; only meshes that ask for depth switch the test on, for
    // their own draw.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

int64_t Renderer::textureBytes()
{
    return Texture2D::totalBytes();
}

// Changes both window entries at once instead of through the queue, so anything still queued would
// be drawn with the new projection. GL's own viewport follows when the target is next bound, as
// `beginFrame` does.
void Renderer::setViewport(Size visibleSize, int pixelWidth, int pixelHeight, int originX, int originY)
{
    visibleSize_ = visibleSize;
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
    // A fresh entry also empties the bounds of what was drawn, so `drawnInTarget` starts over.
    impl_->queueTargets.front() = Impl::QueueTarget{visibleSize, ortho(visibleSize), pixelWidth_, pixelHeight_};
    Impl::ExecTarget& window = impl_->execTargets.front();
    window.width = pixelWidth_;
    window.height = pixelHeight_;
    window.x = originX;
    window.y = originY;
    window.projection = ortho(visibleSize);
}

// Acts on GL immediately, so it must come before the flush that draws the frame. Binding the
// window outside clips also lifts the scissor, which would otherwise limit the clear.
void Renderer::beginFrame(Color4F clearColor)
{
    drawCalls_ = 0;
    Impl::ExecTarget& window = impl_->execTargets.front();
    impl_->bindTarget(window);
    // Clears obey the write masks, and a clip leaves the stencil mask at 0.
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The stencil is now 0 everywhere, so the first clip at each level can skip its own clear.
    window.marked.fill(PixelBox{});
}

Size Renderer::targetSize() const
{
    return impl_->queueTargets.back().size;
}

// Bounds in the target's points, not cut to its edges. A mesh or an outside command counts as
// covering the whole target; while a clip's shape is being queued, only that shape counts.
Rect Renderer::drawnInTarget() const
{
    const Impl::QueueTarget& target = impl_->queueTargets.back();
    if (target.drawnAnywhere) {
        return {0, 0, target.size.width, target.size.height};
    }
    if (target.drawnLow.x > target.drawnHigh.x) {
        return {};
    }
    const Vec2 size = target.drawnHigh - target.drawnLow;
    return {target.drawnLow.x, target.drawnLow.y, size.x, size.y};
}

const Mat4& Renderer::targetProjection() const
{
    return impl_->queueTargets.back().projection;
}

void Renderer::addQuad(const Texture2D* texture, BlendFunc blend, const Vertex (&corners)[4])
{
    // Quads wholly outside the target cost nothing.
    const Size target = targetSize();
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (const Vertex& v : corners) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Compared in points from 0 to the target's size, so positions must already be in the target's
    // space. A quad that merely touches an edge is kept.
    if (maxX < 0 || maxY < 0 || minX > target.width || minY > target.height) {
        return;
    }
    static const uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    queueGeometry(texture, blend, corners, 4, kQuad, 6);
}

void Renderer::addTriangles(const Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                            const uint16_t* indices, size_t indexCount)
{
    // Geometry too large for one batch is dropped whole, not split.
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kMaxBatchVertices) {
        return;
    }
    queueGeometry(texture, blend, vertices, vertexCount, indices, indexCount);
}

// Appends to the last batch when that changes nothing in the picture, otherwise opens a new one.
// Only the texture's GL name is kept, so the texture itself must live until the flush.
void Renderer::queueGeometry(const Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount)
{
    Impl& in = *impl_;
    const GLuint name = texture ? texture->glName() : in.white->glName();
    const float threshold = in.stencilThresholds.empty() ? 1.0f : in.stencilThresholds.back();
    // Only the newest entry may grow: adding to an earlier batch would draw this geometry beneath
    // things queued before it.
    Batch* last = !in.queue.empty() && in.queue.back().kind == Impl::Kind::Batch ? &in.batches.back() : nullptr;
    // At 4 vertices a quad, 16383 quads make 65532 vertices, and the next quad opens a new batch.
    if (!last || last->texture != name || !(last->blend == blend) || last->threshold != threshold ||
        last->vertexCount + vertexCount > kMaxBatchVertices) {
        in.batches.push_back(Batch{name, blend, threshold, false, in.vertices.size(), 0, in.indices.size(), 0});
        in.queue.push_back({Impl::Kind::Batch, in.batches.size() - 1});
        last = &in.batches.back();
    }
    // Indices are moved to the batch's own count: the third quad of a batch has base 8 and becomes
    // 8, 9, 10, 8, 10, 11.
    const auto base = static_cast<uint16_t>(last->vertexCount);
    in.vertices.insert(in.vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) {
        in.indices.push_back(static_cast<uint16_t>(base + indices[i]));
    }
    // One vertex that is not white is enough, so the search stops there and is skipped for the
    // rest of the batch.
    for (size_t i = 0; i < vertexCount && !last->tinted; ++i) {
        last->tinted = !(vertices[i].color == Color4B(255, 255, 255, 255));
    }
    last->vertexCount += vertexCount;
    last->indexCount += indexCount;
    Impl::QueueTarget& target = in.queueTargets.back();
    for (size_t i = 0; i < vertexCount; ++i) {
        target.drawnLow = glm::min(target.drawnLow, vertices[i].position);
        target.drawnHigh = glm::max(target.drawnHigh, vertices[i].position);
    }
}

void Renderer::addMesh(unsigned glTexture, std::vector<MeshVertex> vertices, std::vector<uint16_t> indices,
                       const Mat4& viewProjection, bool depth)
{
    // The mesh's own projection does not relate to the target's points, so its extent is not
    // worked out.
    impl_->queueTargets.back().drawnAnywhere = true;
    impl_->meshes.push_back({glTexture, std::move(vertices), std::move(indices), viewProjection, depth});
    impl_->queue.push_back({Impl::Kind::Mesh, impl_->meshes.size() - 1});
}

// For callers' own GL code, run in its place in the queue. It must not queue anything itself:
// `flush` is walking the very lists that would grow, and empties them afterwards.
void Renderer::addCommand(std::function<void()> command)
{
    impl_->queueTargets.back().drawnAnywhere = true;
    // Without the clips' scissor, so that a clear clears the target as it always did.
    queueCommand([this, command = std::move(command)] {
        glDisable(GL_SCISSOR_TEST);
        command();
        impl_->applyScissor();
    });
}

// For the renderer's own changes of state: unlike `addCommand` it neither counts as drawing nor
// lifts the scissor.
void Renderer::queueCommand(std::function<void()> command)
{
    impl_->commands.push_back(std::move(command));
    impl_->queue.push_back({Impl::Kind::Command, impl_->commands.size() - 1});
}

void Renderer::pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, Size size, const Mat4& projection,
                          Color4F clearColor)
{
    // The queue's side changes now, so that `targetSize` and the bounds fit what is queued next;
    // GL's side waits for its turn in the replay.
    impl_->queueTargets.push_back(Impl::QueueTarget{size, projection, pixelWidth, pixelHeight});
    queueCommand([this, framebuffer, pixelWidth, pixelHeight, projection, clearColor] {
        Impl::ExecTarget target{framebuffer, pixelWidth, pixelHeight, projection, 0};
        // The stencil may hold marks from earlier use, so the first clip at each level will clear
        // the whole viewport.
        target.markedEverywhere();
        impl_->execTargets.push_back(target);
        impl_->bindTarget(target);
        // A negative alpha means the target keeps what it holds.
        if (clearColor.a >= 0) {
            // The stack holds a copy of `target`, so the copy is what must learn that the stencil
            // is clean.
            impl_->execTargets.back().marked.fill(PixelBox{});
            glStencilMask(0xff);
            glDepthMask(GL_TRUE);
            glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
            glClearStencil(0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
    });
}

void Renderer::popTarget()
{
    // A pop without a push is ignored, which keeps the window at the bottom of the stack.
    if (impl_->queueTargets.size() <= 1) {
        return;
    }
    impl_->queueTargets.pop_back();
    queueCommand([this] {
        if (impl_->execTargets.size() > 1) {
            impl_->execTargets.pop_back();
        }
        impl_->bindTarget(impl_->execTargets.back());
    });
}

// Starts a clip's shape: what is queued from here to `beginClipContent` marks the stencil and is
// not seen. A threshold below 1 cuts the shape by its alpha; from 1 up, the whole geometry marks.
void Renderer::beginClipStencil(float alphaThreshold, bool inverted)
{
    Impl& in = *impl_;
    in.stencilThresholds.push_back(alphaThreshold);
    // The shape's own bounds are gathered apart, to know which pixels it marks.
    Impl::QueueTarget& queued = in.queueTargets.back();
    in.shapeStarts.push_back({queued.drawnLow, queued.drawnHigh, queued.drawnAnywhere});
    queued.drawnLow = Vec2(std::numeric_limits<float>::max());
    queued.drawnHigh = Vec2(std::numeric_limits<float>::lowest());
    queued.drawnAnywhere = false;
    queueCommand([this, inverted] {
        Impl::ExecTarget& target = impl_->execTargets.back();
        if (target.clipDepth >= kMaxClipDepth) {
            log("render: clips nest deeper than {}", kMaxClipDepth);
        }
        // Clips beyond the eighth share the last bit, while `clipDepth` counts on so that each
        // `endClip` still matches its beginning.
        const int level = std::min(target.clipDepth, kMaxClipDepth - 1);
        const GLuint bit = 1u << level;
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        // The clear obeys the scissor and the stencil mask, so it removes this level's bit in the
        // box marked last and leaves the outer clips' bits alone.
        if (!target.marked[level].empty()) {
            impl_->scissorTo(target.marked[level]);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            target.marked[level] = {};
        }
        if (target.clipDepth == 0) {
            target.scissorAt[0] = target.viewport();
        }
        // The shape need only be filled where the clips around it can show something.
        impl_->scissorTo(target.scissorAt[std::min(target.clipDepth, kMaxClipDepth)]);
        target.inverted[level] = inverted;
        ++target.clipDepth;
        // Every fragment of the shape fails and so writes the bit: the shape marks without showing.
        glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
        // The outer clips' bits are not tested while marking. Marks outside them do no harm, since
        // the content's test looks at the bits of all levels together.
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    });
}

// Ends the shape and starts what it clips. The shape's bounds, gathered since `beginClipStencil`,
// become a pixel box that limits both the content's scissor and the next clear of this level.
void Renderer::beginClipContent()
{
    Impl& in = *impl_;
    if (!in.stencilThresholds.empty()) {
        // Geometry queued from now on is drawn without the alpha test, or with that of an
        // enclosing shape.
        in.stencilThresholds.pop_back();
    }
    Impl::QueueTarget& queued = in.queueTargets.back();
    PixelBox shape{0, 0, queued.pixelWidth, queued.pixelHeight};
    if (queued.drawnAnywhere) {
        // Anything may have marked.
    } else if (queued.drawnLow.x > queued.drawnHigh.x) {
        // An empty shape marks nothing: a plain clip then hides all its content, an inverted one
        // hides none of it.
        shape = {};
    } else {
        shape =
            pixelsCovered(queued.drawnLow, queued.drawnHigh, queued.projection, queued.pixelWidth, queued.pixelHeight);
    }
    if (!in.shapeStarts.empty()) {
        const Impl::ShapeStart& start = in.shapeStarts.back();
        // The bounds set aside are merged back, so the target's total includes both the shape and
        // what came before it.
        queued.drawnLow = glm::min(queued.drawnLow, start.drawnLow);
        queued.drawnHigh = glm::max(queued.drawnHigh, start.drawnHigh);
        queued.drawnAnywhere = queued.drawnAnywhere || start.drawnAnywhere;
        in.shapeStarts.pop_back();
    }
    queueCommand([this, shape] {
        Impl::ExecTarget& target = impl_->execTargets.back();
        const int depth = std::min(target.clipDepth, kMaxClipDepth);
        const int level = std::max(depth - 1, 0);
        // The box was counted from the viewport's corner, while scissor and clears count from the
        // framebuffer's.
        const PixelBox marked = shape.shifted(target.x, target.y);
        target.marked[level] = marked;
        // Inside an outer scissor of 0 to 400, a plain shape marking 99 to 201 narrows it to 99 to
        // 201. Inverted content lies outside the shape, so the scissor stays at 0 to 400.
        target.scissorAt[depth] = target.inverted[level] ? target.scissorAt[level] : target.scissorAt[level] & marked;
        impl_->applyClip(target);
    });
}

// True only while a shape that ignores alpha is being queued. `queuePictureQuad` asks this before
// trimming transparent margins, which would change such a shape.
bool Renderer::marksWholeShapes() const
{
    return !impl_->stencilThresholds.empty() && impl_->stencilThresholds.back() >= 1;
}

void Renderer::endClip()
{
    queueCommand([this] {
        Impl::ExecTarget& target = impl_->execTargets.back();
        // The marks stay in the stencil; `marked` remembers where, and the next clip at this level
        // clears them.
        target.clipDepth = std::max(0, target.clipDepth - 1);
        impl_->applyClip(target);
    });
}

// Uploads the queued geometry once, replays the entries in order and empties the lists. With
// nothing queued it touches no GL state. Clips and targets left open carry over, so flushing in
// the middle of a clip is allowed.
void Renderer::flush()
{
    Impl& in = *impl_;
    if (in.queue.empty()) {
        return;
    }
    // Other code may have used GL since the last flush.
    in.forgetState();
    glBindBuffer(GL_ARRAY_BUFFER, in.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(in.vertices.size() * sizeof(Vertex)), in.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, in.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(in.indices.size() * sizeof(uint16_t)),
                 in.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    bool buffersBound = true;
    // The previous flush switched the scissor off at its end; a clip that is still open needs it
    // back.
    in.applyScissor();

    for (const Impl::Entry& entry : in.queue) {
        // Looked up for each entry, because a command may just have pushed or popped a target.
        const Mat4& projection = in.execTargets.back().projection;
        if (entry.kind == Impl::Kind::Command) {
            in.commands[entry.index]();
            in.forgetState();
            // A command may have bound other buffers or changed the attributes, so the next batch
            // sets them up again.
            buffersBound = false;
            continue;
        }
        if (entry.kind == Impl::Kind::Mesh) {
            const Impl::Mesh& mesh = in.meshes[entry.index];
            in.useProgram(in.plain, mesh.viewProjection);
            in.bindTexture(mesh.texture);
            in.setBlend(BlendFunc::alphaPremultiplied());
            glBindBuffer(GL_ARRAY_BUFFER, in.meshBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                         mesh.vertices.data(), GL_STREAM_DRAW);
            // With no index buffer bound, GL reads the indices straight from the mesh's own
            // memory.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, position)));
            glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
            glDisableVertexAttribArray(kColor);
            // Mesh vertices have no colour, so the tinting program gets a constant white for all
            // of them.
            glVertexAttrib4f(kColor, 1, 1, 1, 1);
            if (mesh.depth) {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
                glDepthMask(GL_TRUE);
                // Depth is cleared for each such mesh, so it sorts only its own triangles and
                // still covers what was drawn before it.
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT,
                           mesh.indices.data());
            ++drawCalls_;
            if (mesh.depth) {
                glDisable(GL_DEPTH_TEST);
            }
            buffersBound = false;
            continue;
        }
        const Batch& batch = in.batches[entry.index];
        if (!buffersBound) {
            glBindBuffer(GL_ARRAY_BUFFER, in.vertexBuffer);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, in.indexBuffer);
            glEnableVertexAttribArray(kPosition);
            glEnableVertexAttribArray(kTexCoord);
            buffersBound = true;
        }
        // The alpha test goes first, as a shape needs it whatever its colours; white batches then
        // take the cheaper program.
        const Program& program = batch.threshold < 1 ? in.alphaTest : batch.tinted ? in.plain : in.untinted;
        if (&program == &in.untinted) {
            glDisableVertexAttribArray(kColor);
        } else {
            glEnableVertexAttribArray(kColor);
        }
        in.useProgram(program, projection);
        if (batch.threshold < 1) {
            // The threshold is not among the remembered state, so it is sent for each such batch.
            glUniform1f(program.threshold, batch.threshold);
        }
        in.bindTexture(batch.texture);
        in.setBlend(batch.blend);
        // The attribute pointers start at the batch's first vertex, which is why 16-bit indices
        // suffice even when the whole queue holds more than 65535 vertices.
        const size_t base = batch.firstVertex * sizeof(Vertex);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, position)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, uv)));
        // Normalised, so that a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(uint16_t)));
        ++drawCalls_;
    }
    // Code that clears or draws with GL of its own between flushes must not meet the clips' scissor.
    glDisable(GL_SCISSOR_TEST);
    in.queue.clear();
    in.vertices.clear();
    in.indices.clear();
    in.batches.clear();
    in.meshes.clear();
    in.commands.clear();
}

// Waits until GL has carried out everything, not merely accepted it.
void Renderer::finish()
{
    flush();
    glFinish();
}

// Reads the bottom entry, so the result is the window even while another target is open. The
// offset matters when the window's viewport does not start at the framebuffer's corner.
Image* Renderer::captureFrame()
{
    flush();
    const Impl::ExecTarget& window = impl_->execTargets.front();
    return readFramebuffer(window.framebuffer, window.x, window.y, window.width, window.height);
}

} // namespace qe
