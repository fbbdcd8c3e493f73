#pragma once
// A picture seen through its own shape: the picture itself goes transparent (its children keep their opacity)
// and holds a clipping node whose stencil is its own frame; inside the clip a copy of the picture, which can be
// moved or faded to show contents sliding within the shape.

#include <string>

namespace qe {
class Sprite;
}

// The copy, named `copyName`, or null when `picture` is null or has no frame. `stencilScale` shrinks the shape.
qe::Sprite* makeMaskedCopy(qe::Sprite* picture, const std::string& copyName, float alphaThreshold,
                           float stencilScale = 1.0f);
