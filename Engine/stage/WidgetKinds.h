#pragma once
// The scene-file kinds that are widgets (see NodeKinds.h), and how containers take their children.

#include "stage/NodeKinds.h"

#include <vector>

namespace qe {

const std::vector<NodeKind>& widgetKinds();

// Adds a child the way its parent takes children: the items of a list, the content of a scroll view.
void adoptChild(Node* parent, Node* child, const scene_json::Field& childField);

} // namespace qe
