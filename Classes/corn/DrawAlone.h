#pragma once
// A node drawn by itself into a picture of `size`, its lower left corner at the picture's: its position and
// anchor are set to (0, 0) for the drawing and put back afterwards; its children are drawn with it. Null when no
// render target can be made.

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/RenderTexture.h"

qe::Ref<qe::RenderTexture> drawAlone(qe::Node* node, qe::Size size);
