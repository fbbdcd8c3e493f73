#pragma once
// The kinds of node a scene file may hold ("Sprite", "Button", ...): how each is made from its own properties.
// The properties every kind shares (name, position, ...) are the reader's.

#include "stage/SceneJson.h"

#include <string_view>
#include <vector>

namespace qe {

class Node;

struct NodeKind
{
    std::string_view name;
    // Makes the node from the members listed in `properties`; null fails the file.
    Node* (*make)(const scene_json::Field& node);
    std::vector<std::string_view> properties;
};

// The kind of that name, or null.
const NodeKind* nodeKind(std::string_view name);

} // namespace qe
