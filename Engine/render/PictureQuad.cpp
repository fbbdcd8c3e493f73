/*
 * Maps a rectangle of texels to four coloured vertices in the target's space and hands them to the
 * renderer. The rectangle is first narrowed to the part worth drawing; each remaining corner is
 * then mapped twice, to texture coordinates and to node space, so picture and place stay in step
 * whatever was cut off. The transform is applied here on the CPU, which lets the renderer join
 * quads of different nodes into one batch.
 */
#include "render/PictureQuad.h"

#include "render/Texture2D.h"

#include <algorithm>

namespace qe {

Color4B premultipliedColor(Color3B tint, uint8_t opacity)
{
    // Adding 127 rounds to the nearest value: 255 at opacity 128 gives (32640 + 127) / 255 = 128.
    auto scale = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return {scale(tint.r), scale(tint.g), scale(tint.b), opacity};
}

namespace {

Rect intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

} // namespace

void queuePictureQuad(Renderer& renderer, const PictureQuad& quad, const Mat4& transform, Color4B color,
                      BlendFunc blend)
{
    const Texture2D* texture = quad.texture;
    // An empty size must leave here, since the scales below divide by the width and height.
    if (!texture || quad.texels.size.width <= 0 || quad.texels.size.height <= 0) {
        return;
    }
    // Fully transparent adds nothing under the default blend (other blends may still change the target).
    if (color.a == 0 && blend == BlendFunc::alphaPremultiplied()) {
        return;
    }
    // The visible texels, in the unrotated frame's own coordinates (x right, y down from its top-left).
    const Rect& t = quad.texels;
    // A turned frame has its sides swapped: 20 x 50 texels in the texture are a frame 50 wide and
    // 20 high.
    const float w = quad.rotated ? t.size.height : t.size.width;
    const float h = quad.rotated ? t.size.width : t.size.height;
    Rect shown(0, 0, w, h);
    if (!quad.rotated) {
        // A clip's shape without alpha threshold counts transparent texels too.
        const Rect kept =
            renderer.marksWholeShapes() ? Rect(Vec2(0, 0), texture->contentSize()) : texture->contentRect();
        // The kept box moves from texture to frame coordinates: a frame starting at texel 10 whose
        // content starts at 15 is shown from 5 on.
        shown = intersect(Rect(0, 0, w, h), Rect(kept.origin - t.origin, kept.size));
        if (shown.size.width <= 0) {
            return;
        }
    }
    const float sx = quad.local.size.width / w, sy = quad.local.size.height / h;
    auto texelOf = [&](float fx, float fy) {
        // For a turned frame, x runs down the texture and y runs leftwards, so the frame's top
        // left is the stored rectangle's top right.
        return quad.rotated ? Vec2(t.minX() + (h - fy), t.minY() + fx) : Vec2(t.minX() + fx, t.minY() + fy);
    };
    auto localOf = [&](float fx, float fy) {
        Vec2 p(quad.local.minX() + fx * sx, quad.local.minY() + (h - fy) * sy);
        if (quad.flipX) {
            p.x = quad.box.width - p.x;
        }
        if (quad.flipY) {
            p.y = quad.box.height - p.y;
        }
        return p;
    };
    // Bottom left, bottom right, top right, top left: neighbours in a ring, as the two triangles
    // of `addQuad` expect.
    const float fx[4] = {shown.minX(), shown.maxX(), shown.maxX(), shown.minX()};
    const float fy[4] = {shown.maxY(), shown.maxY(), shown.minY(), shown.minY()};
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 world = transform * glm::vec4(localOf(fx[i], fy[i]), 0, 1);
        corners[i] = {Vec2(world.x, world.y), texture->uvAt(texelOf(fx[i], fy[i])), color};
    }
    if (blend == BlendFunc::alphaPremultiplied() && texture->isOpaque() && !texture->isPacked() && color.a == 255) {
        blend = BlendFunc::disable();
    }
    renderer.addQuad(texture, blend, corners);
}

} // namespace qe
