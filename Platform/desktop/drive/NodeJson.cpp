/*
 * Turns a node and everything below it into nested JSON, and finds a node by name. Both walks
 * recurse through the children and sort them before reading, so the order in the output is also
 * the order of the search. The caller owns the writer; the helpers only append to it, so each must
 * leave its arrays and objects closed.
 */
#include "drive/NodeJson.h"

#include "render/Label.h"
#include "render/Sprite.h"
#include "scene/Node.h"
#include "ui/Widget.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

void writePoint(JsonWriter& out, qe::Vec2 point)
{
    out.StartArray();
    out.Double(point.x);
    out.Double(point.y);
    out.EndArray();
}

// Leaves the key out altogether when the value is empty, so a reader must expect it to be missing.
void writeOptional(JsonWriter& out, const char* key, const std::string& value)
{
    if (!value.empty()) {
        out.Key(key);
        out.String(value.c_str());
    }
}

// The picture and the text a node shows, where it has them.
void writeShown(JsonWriter& out, const qe::Node& node)
{
    // The first matching type decides, and a node of none of these types adds no keys.
    if (const auto* sprite = dynamic_cast<const qe::Sprite*>(&node)) {
        writeOptional(out, "picture", sprite->picturePath());
    } else if (const auto* label = dynamic_cast<const qe::Label*>(&node)) {
        writeOptional(out, "text", label->string());
    } else if (const auto* widget = dynamic_cast<const qe::Widget*>(&node)) {
        writeOptional(out, "picture", widget->shownPicture());
        writeOptional(out, "text", widget->shownText());
    }
}

// A node counts as shown only if it and each ancestor are visible: a visible button inside a
// hidden panel gives false.
bool isShown(const qe::Node& node)
{
    for (const qe::Node* at = &node; at; at = at->parent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string classNameOf(const qe::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // The raw type name stands in when demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last scope mark, so qe::Sprite becomes Sprite.
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void writeNode(JsonWriter& out, qe::Node& node)
{
    // Sorting may reorder the node's children, which is why the node is not const here.
    node.sortChildren();
    out.StartObject();
    out.Key("name");
    out.String(node.name().c_str());
    out.Key("class");
    out.String(classNameOf(node).c_str());
    out.Key("tag");
    out.Int(node.tag());
    out.Key("z");
    out.Int(node.localZOrder());
    out.Key("visible");
    out.Bool(node.isVisible());
    out.Key("shown");
    out.Bool(isShown(node));
    out.Key("opacity");
    out.Int(node.opacity());
    out.Key("position");
    writePoint(out, node.position());
    out.Key("rotation");
    out.Double(node.rotation());
    out.Key("scale");
    writePoint(out, {node.scaleX(), node.scaleY()});
    out.Key("at");
    // The anchor point in world points, while "position" is the node's own value.
    writePoint(out, node.convertToWorldSpace(node.anchorPointInPoints()));
    qe::Size size = node.contentSize();
    out.Key("quad");
    out.StartArray();
    // The corners go round the content box in order and are converted one by one, so the quad of a
    // rotated node comes out rotated too.
    for (qe::Vec2 corner :
         {qe::Vec2(0, 0), qe::Vec2(size.width, 0), qe::Vec2(size.width, size.height), qe::Vec2(0, size.height)}) {
        writePoint(out, node.convertToWorldSpace(corner));
    }
    out.EndArray();
    writeShown(out, node);
    out.Key("components");
    out.StartArray();
    for (const auto& component : node.components()) {
        out.StartObject();
        out.Key("name");
        out.String(component->name().c_str());
        out.Key("enabled");
        out.Bool(component->isEnabled());
        out.EndObject();
    }
    out.EndArray();
    out.Key("children");
    out.StartArray();
    for (const auto& child : node.children()) {
        writeNode(out, *child);
    }
    out.EndArray();
    out.EndObject();
}

qe::Node* findNode(qe::Node& root, const std::string& name)
{
    root.sortChildren();
    // The root itself is never tested. A child is compared before its own subtree, and that
    // subtree is searched before the next sibling.
    for (const auto& child : root.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (qe::Node* found = findNode(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
