#pragma once
// A node drawn by itself, with its own transform and none of its parents', into a clear picture of `size`.
// Null when no render target can be made.

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/RenderTexture.h"

namespace qe {
class Node;
}

qe::Ref<qe::RenderTexture> drawNodePicture(qe::Node* node, qe::Size size);
