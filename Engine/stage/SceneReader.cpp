#include "stage/SceneReader.h"

#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Node.h"
#include "stage/NameTable.h"
#include "stage/NodeKinds.h"
#include "stage/NodePicture.h"
#include "stage/WidgetKinds.h"
#include "storage/FileUtils.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>

namespace qe {

using scene_json::Field;
using scene_json::Malformed;

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

// Members that any node may have, beside its kind's own.
constexpr std::array<std::string_view, 19> kCommon = {
    "kind",  "name",    "tag", "position", "anchor", "size", "scale",    "rotation", "skew",         "opacity",
    "color", "visible", "z",   "dock",     "margin", "keys", "children", "include",  "ignoreAnchor",
};

// A malformed file, already named: passes through the includes above it unchanged.
struct NamedError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Members whose text names a picture (a file, or else a sprite-frame name), of every kind.
constexpr std::array<std::string_view, 9> kPictureMembers = {
    "picture",       "normal", "pressed", "disabled", "background", "backgroundSelected", "cross", "backgroundDisabled",
    "crossDisabled",
};

// The pictures that the file's nodes and its kept list name; keys are left for when they play.
void collectPictures(const rapidjson::Value& value, std::vector<std::string>& pictures)
{
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray()) {
            collectPictures(item, pictures);
        }
        return;
    }
    if (!value.IsObject()) {
        return;
    }
    for (const auto& member : value.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        if (name == "keys") {
            continue;
        }
        const bool picture = name == "pictures" ||
                             std::find(kPictureMembers.begin(), kPictureMembers.end(), name) != kPictureMembers.end();
        if (picture && member.value.IsString()) {
            pictures.emplace_back(member.value.GetString(), member.value.GetStringLength());
        } else if (name == "pictures" && member.value.IsArray()) {
            for (const rapidjson::Value& item : member.value.GetArray()) {
                if (item.IsString()) {
                    pictures.emplace_back(item.GetString(), item.GetStringLength());
                }
            }
        } else {
            collectPictures(member.value, pictures);
        }
    }
}

std::string lineAndColumn(const std::string& text, size_t offset)
{
    offset = std::min(offset, text.size());
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + long(offset), '\n'));
    size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    size_t column = offset - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (offset " +
           std::to_string(offset) + ")";
}

void checkMembers(const Field& field, const std::vector<std::string_view>& own)
{
    for (const auto& [name, value] : field.members()) {
        bool known = std::find(kCommon.begin(), kCommon.end(), name) != kCommon.end() ||
                     std::find(own.begin(), own.end(), name) != own.end();
        if (!known) {
            value.fail("unknown property");
        }
    }
}

std::optional<KeyKind> keyKindNamed(std::string_view name)
{
    static constexpr NameTable<KeyKind, 9> kNames{{
        {"position", KeyKind::Position},
        {"scale", KeyKind::Scale},
        {"rotation", KeyKind::Rotation},
        {"skew", KeyKind::Skew},
        {"opacity", KeyKind::Opacity},
        {"visible", KeyKind::Visible},
        {"picture", KeyKind::Picture},
        {"color", KeyKind::Color},
        {"z", KeyKind::Z},
    }};
    return findNamed(kNames, name);
}

void readKeyValue(KeyFrame& key, const Field& value)
{
    switch (key.kind()) {
    case KeyKind::Position:
    case KeyKind::Skew:
        key.setVector(value.vec2());
        break;
    case KeyKind::Scale:
        key.setVector(value.vec2(true));
        break;
    case KeyKind::Rotation:
        key.setNumber(value.number());
        break;
    case KeyKind::Opacity:
        key.setNumber(std::clamp(value.number(), 0.0f, 255.0f));
        break;
    case KeyKind::Z:
        key.setNumber(float(value.integer()));
        break;
    case KeyKind::Visible:
        key.setFlag(value.boolean());
        break;
    case KeyKind::Picture:
        key.setPicture(value.string());
        break;
    case KeyKind::Color:
        key.setColor(value.color());
        break;
    }
}

} // namespace

void SceneReader::read(const std::string& text, const std::string& name)
{
    out_.root_ = readFile(text, name);
}

Node* SceneReader::readFile(const std::string& text, const std::string& name)
{
    if (std::find(files_.begin(), files_.end(), name) != files_.end()) {
        throw NamedError(name + ": includes itself");
    }
    files_.push_back(name);
    rapidjson::Document doc;
    doc.Parse<kParseFlags>(text.data(), text.size());
    if (doc.HasParseError()) {
        throw NamedError(name + ": " + lineAndColumn(text, doc.GetErrorOffset()) + ": " +
                         rapidjson::GetParseError_En(doc.GetParseError()));
    }
    // Decoded side by side on worker threads while the tree is built, which then only uploads them.
    std::vector<std::string> pictures;
    collectPictures(doc, pictures);
    TextureCache::getInstance()->preload(pictures);
    Node* root = nullptr;
    try {
        Field top(doc, "");
        top.expectObject();
        for (const auto& [member, value] : top.members()) {
            if (member != "pictures" && member != "animations" && member != "root") {
                value.fail("unknown property (a file has \"pictures\", \"animations\" and \"root\")");
            }
        }
        if (top.has("pictures")) {
            readPictures(top.member("pictures"));
        }
        if (top.has("animations")) {
            readAnimations(top.member("animations"));
        }
        root = readNode(top.member("root"));
    } catch (const Malformed& e) {
        throw NamedError(name + ": " + e.what());
    }
    files_.pop_back();
    return root;
}

Node* SceneReader::readNode(const Field& field)
{
    field.expectObject();
    Node* node = nullptr;
    size_t first = out_.placements_.size();
    if (field.has("include")) {
        if (field.has("kind")) {
            field.member("kind").fail("an included piece takes the kind of its file's root");
        }
        checkMembers(field, {});
        node = readInclude(field.member("include"));
    } else {
        std::string kindName = field.has("kind") ? field.member("kind").string() : "Node";
        const NodeKind* kind = nodeKind(kindName);
        if (!kind) {
            field.member("kind").fail("unknown kind \"" + kindName + "\"");
        }
        checkMembers(field, kind->properties);
        node = kind->make(field);
        if (!node) {
            field.fail("could not make the " + kindName);
        }
    }
    Ref<Node> keep(node);
    node->setCascadeOpacityEnabled(true);
    // An included root may bring its own placement (ahead of its children's); this node's properties amend it.
    std::vector<Placement>& placements = out_.placements_;
    bool inherited = first < placements.size() && placements[first].node.get() == node;
    Placement placement = inherited ? placements[first] : Placement{};
    placement.node = node;
    readCommon(node, field, placement);
    if (inherited) {
        placements[first] = placement;
    } else if (placement.needed()) {
        placements.insert(placements.begin() + long(first), placement);
    }
    if (field.has("keys")) {
        readKeys(node, field.member("keys"));
    }
    if (field.has("children")) {
        Field children = field.member("children");
        for (size_t i = 0; i < children.size(); ++i) {
            Field item = children.item(i);
            Node* child = readNode(item);
            adoptChild(node, child, item);
        }
    }
    return node;
}

Node* SceneReader::readInclude(const Field& field)
{
    std::string file = field.string();
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(file);
    if (!text) {
        FileUtils::getInstance()->reportMissing(file);
        field.fail("cannot read \"" + file + "\"");
    }
    return readFile(*text, file);
}

void SceneReader::readCommon(Node* node, const Field& f, Placement& placement)
{
    if (f.has("name")) {
        node->setName(f.member("name").string());
    }
    if (f.has("tag")) {
        node->setTag(f.member("tag").integer());
    }
    if (f.has("ignoreAnchor")) {
        node->setIgnoreAnchorPointForPosition(f.member("ignoreAnchor").boolean());
    }
    if (f.has("anchor")) {
        node->setAnchorPoint(f.member("anchor").vec2());
    }
    if (f.has("size")) {
        placement.size = f.member("size").measures();
        node->setContentSize(Size(placement.size->first.value, placement.size->second.value));
    }
    if (f.has("scale")) {
        Vec2 s = f.member("scale").vec2(true);
        node->setScale(s.x, s.y);
    }
    if (f.has("rotation")) {
        node->setRotation(f.member("rotation").number());
    }
    if (f.has("skew")) {
        Vec2 s = f.member("skew").vec2();
        node->setRotationSkewX(s.x);
        node->setRotationSkewY(s.y);
    }
    if (f.has("opacity")) {
        node->setOpacity(static_cast<uint8_t>(std::clamp(f.member("opacity").number(), 0.0f, 255.0f)));
    }
    if (f.has("color")) {
        node->setColor(f.member("color").color());
    }
    if (f.has("visible")) {
        node->setVisible(f.member("visible").boolean());
    }
    if (f.has("z")) {
        node->setLocalZOrder(f.member("z").integer());
    }
    if (f.has("position")) {
        placement.position = f.member("position").measures();
        placement.dock.reset();
        node->setPosition(placement.position->first.value, placement.position->second.value);
    }
    if (f.has("dock")) {
        Field dock = f.member("dock");
        placement.position.reset();
        placement.dock = dockNamed(dock.string());
        if (!placement.dock) {
            dock.fail("expected one of top-left, top, top-right, left, center, right, bottom-left, bottom, "
                      "bottom-right");
        }
    }
    if (f.has("margin")) {
        if (!placement.dock) {
            f.member("margin").fail("a margin needs a dock");
        }
        placement.margin = f.member("margin").vec2(true);
    }
}

Timeline* SceneReader::timeline()
{
    if (!out_.timeline_) {
        out_.timeline_ = qe::create<Timeline>();
    }
    return out_.timeline_.get();
}

void SceneReader::readKeys(Node* node, const Field& field)
{
    for (const auto& [property, list] : field.members()) {
        std::optional<KeyKind> kind = keyKindNamed(property);
        if (!kind) {
            list.fail("no such key property");
        }
        Ref<Track> track = qe::create<Track>(*kind);
        for (size_t i = 0; i < list.size(); ++i) {
            Field entry = list.item(i);
            size_t parts = entry.size();
            if (parts != 2 && parts != 3) {
                entry.fail("expected [frame, value] or [frame, value, \"easing\"]");
            }
            int index = entry.item(0).integer();
            if (index < 0) {
                entry.item(0).fail("expected a frame of 0 or more");
            }
            Ref<KeyFrame> key = qe::create<KeyFrame>(*kind, index);
            key->setNode(node);
            readKeyValue(*key, entry.item(1));
            if (parts == 3) {
                Field easing = entry.item(2);
                std::optional<Easing> curve = easingNamed(easing.string());
                if (!curve) {
                    easing.fail("unknown easing");
                }
                key->setEasing(*curve);
            }
            track->addFrame(key);
        }
        timeline()->addTrack(track);
    }
}

void SceneReader::readAnimations(const Field& field)
{
    for (const auto& [name, range] : field.members()) {
        Vec2 frames = range.vec2();
        int start = range.item(0).integer(), end = range.item(1).integer();
        if (start < 0 || end < start || frames.x != float(start)) {
            range.fail("expected [start, end] frames with 0 <= start <= end");
        }
        // The including file's own animation of a name wins over an included one's.
        if (files_.size() == 1 || !timeline()->animation(name)) {
            timeline()->addAnimation({name, start, end});
        }
    }
}

void SceneReader::readPictures(const Field& field)
{
    for (size_t i = 0; i < field.size(); ++i) {
        if (Texture2D* texture = keepPicture(field.item(i).string())) {
            out_.keptPictures_.emplace_back(texture);
        }
    }
}

} // namespace qe
