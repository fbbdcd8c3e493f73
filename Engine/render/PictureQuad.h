#pragma once
// Turning a piece of a picture into a quad for the renderer: shared by sprites, nine-slice sprites and labels.

#include "core/Geometry.h"
#include "render/Renderer.h"

namespace qe {

class Texture2D;

struct PictureQuad
{
    const Texture2D* texture = nullptr;
    // The texels shown, top-left origin; with `rotated` they are stored turned 90 degrees clockwise.
    Rect texels;
    bool rotated = false;
    // Where they appear in the node's space (y up).
    Rect local;
    // Mirroring inside the box (0, 0)-(box) of the node.
    bool flipX = false, flipY = false;
    Size box;
};

// The vertex colour for a tint and opacity: premultiplied.
Color4B premultipliedColor(Color3B tint, uint8_t opacity);

// Queues the quad. Only the texels inside the picture's non-transparent box are drawn, so margins cost nothing and
// a rectangle reaching beyond the picture shows nothing of what lies next to it. An opaque picture of its own is
// drawn without blending when the blend is the default one.
void queuePictureQuad(Renderer& renderer, const PictureQuad& quad, const Mat4& transform, Color4B color,
                      BlendFunc blend);

} // namespace qe
