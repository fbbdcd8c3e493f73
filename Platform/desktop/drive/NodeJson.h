#pragma once
// The driver's picture of the scene graph: a node and its subtree as one JSON object (see the driver's NODE).

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace qe {
class Node;
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The C++ class of the node without its namespace.
std::string classNameOf(const qe::Node& node);

void writeNode(JsonWriter& out, qe::Node& node);

// The first node of that name in `root`'s subtree, depth first in drawing order, or null.
qe::Node* findNode(qe::Node& root, const std::string& name);
