#pragma once
// The renderer: a queue of drawing commands, filled by Node::visit in tree order and run by `flush`.
// Consecutive quads and triangles that share texture, program and blend become one draw call. Colours are
// premultiplied: a vertex colour is the tint times the opacity, alpha included. Points are world points, y up; the
// projection maps the visible size onto the window (or a render target's size onto its texture).

#include "core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qe {

class Image;
class Texture2D;

// GL blend factors as plain ints (e.g. 1 = ONE, 770 = SRC_ALPHA, 771 = ONE_MINUS_SRC_ALPHA).
struct BlendFunc
{
    int src = 1;
    int dst = 771;
    bool operator==(const BlendFunc&) const = default;
    // Premultiplied alpha over: the default for everything.
    static constexpr BlendFunc alphaPremultiplied() { return {1, 771}; }
    // Straight alpha over, for pictures whose colours are not premultiplied.
    static constexpr BlendFunc alphaNonPremultiplied() { return {770, 771}; }
    static constexpr BlendFunc additive() { return {770, 1}; }
    // Copy: drawn without blending.
    static constexpr BlendFunc disable() { return {1, 0}; }
};

struct Vertex
{
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// A vertex of a bent grid: a point in space and where it samples the grid's picture.
struct MeshVertex
{
    Vec3 position;
    Vec2 uv;
};

class Renderer
{
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the programs; needs the GL context current. False (with a log line) when GL refuses.
    bool init();

    // The visible area in points and the frame's size in pixels; the frame starts `originX`, `originY` pixels from
    // the window's bottom left (a window of another shape shows bars around it).
    void setViewport(Size visibleSize, int pixelWidth, int pixelHeight, int originX = 0, int originY = 0);
    Size visibleSize() const { return visibleSize_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Starts a frame: resets the counters and clears the window to the colour.
    void beginFrame(Color4F clearColor = Color4F(0, 0, 0, 1));
    // Runs everything queued. Safe to call at any time; render targets call it before reading back.
    void flush();
    // Runs everything queued and waits until the GPU has drawn it (for timing a frame).
    void finish();
    // Draw calls issued since `beginFrame`.
    int drawCalls() const { return drawCalls_; }
    // GPU bytes held by all textures.
    static int64_t textureBytes();

    // --- queueing, in drawing order ---
    // A quad: corners bottom-left, bottom-right, top-right, top-left. A null texture draws plain colour.
    void addQuad(const Texture2D* texture, BlendFunc blend, const Vertex (&corners)[4]);
    // Indexed triangles (indices relative to `vertices`).
    void addTriangles(const Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount);
    // A bent grid picture drawn through `viewProjection`; `depth` sorts its folds by depth.
    void addMesh(unsigned glTexture, std::vector<MeshVertex> vertices, std::vector<uint16_t> indices,
                 const Mat4& viewProjection, bool depth);
    // Runs `command` when the queue reaches it, with GL at hand.
    void addCommand(std::function<void()> command);

    // --- targets: drawing is redirected into a framebuffer until the matching pop ---
    // `size` is the target in points; `projection` maps those points onto it. A clear colour with alpha < 0
    // keeps what is there.
    void pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, Size size, const Mat4& projection,
                    Color4F clearColor = Color4F(0, 0, 0, -1));
    void popTarget();
    // The target being queued into: its size in points and projection.
    Size targetSize() const;
    const Mat4& targetProjection() const;
    // The part of the target that what was queued into it since its push covers, in its points: the bounds of its
    // geometry, or the whole target once a mesh or a command was queued (they may draw anywhere). Empty when
    // nothing was queued.
    Rect drawnInTarget() const;
    int targetPixelWidth() const;
    int targetPixelHeight() const;

    // --- clipping through the stencil; ClippingNode brackets its stencil and content with these ---
    // What is queued after `beginClipStencil` marks the clip's shape: fragments whose alpha is at most
    // `alphaThreshold` don't count (a threshold of 1 or more counts whole shapes). Inverted clips keep the outside.
    void beginClipStencil(float alphaThreshold, bool inverted);
    // What is queued after this shows only inside the clip (and inside every clip around it).
    void beginClipContent();
    void endClip();
    // True while a clip's shape is queued without an alpha threshold: transparent texels count there too.
    bool marksWholeShapes() const;

    // Reads the frame as drawn so far (flushing first; the bars around it left out), upright, straight alpha.
    Image* captureFrame();

private:
    struct Impl;
    struct Batch;
    void queueGeometry(const Texture2D* texture, BlendFunc blend, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount);
    // A command of the renderer's own, which draws nothing into the target.
    void queueCommand(std::function<void()> command);

    std::unique_ptr<Impl> impl_;
    Size visibleSize_{1, 1};
    int pixelWidth_ = 1, pixelHeight_ = 1;
    int drawCalls_ = 0;
};

} // namespace qe
