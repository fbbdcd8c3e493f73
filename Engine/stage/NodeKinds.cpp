#include "stage/NodeKinds.h"

#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/grid/NodeGrid.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "stage/AudioComponent.h"
#include "stage/NodePicture.h"
#include "stage/WidgetKinds.h"

#include <algorithm>
#include <array>

namespace qe {

using scene_json::Field;

namespace {

std::string text(const Field& f, const char* member, const std::string& fallback = "")
{
    return f.has(member) ? f.member(member).string() : fallback;
}

Node* makeNode(const Field&)
{
    return Node::create();
}

BlendFunc blendNamed(const Field& f)
{
    std::string name = f.string();
    if (name == "additive") {
        return BlendFunc{1, 1};
    }
    if (name != "normal") {
        f.fail("expected normal or additive");
    }
    return BlendFunc::alphaPremultiplied();
}

Node* makeSprite(const Field& f)
{
    Sprite* sprite = Sprite::create();
    if (f.has("picture")) {
        setNodePicture(sprite, f.member("picture").string());
    }
    if (f.has("flip")) {
        Field flip = f.member("flip");
        sprite->setFlippedX(flip.item(0).boolean());
        sprite->setFlippedY(flip.item(1).boolean());
    }
    if (f.has("blend")) {
        sprite->setBlendFunc(blendNamed(f.member("blend")));
    }
    return sprite;
}

Node* makeNodeGrid(const Field&)
{
    return NodeGrid::create();
}

Node* makeLayerColor(const Field& f)
{
    return LayerColor::create(Color4B(255, 255, 255, 255));
}

Node* makeParticleSystem(const Field& f)
{
    std::string file = f.member("file").string();
    ParticleSystem* system = ParticleSystem::create(file);
    if (!system) {
        f.member("file").fail("cannot load the particle definition \"" + file + "\"");
    }
    if (f.has("positionType")) {
        Field type = f.member("positionType");
        std::string name = type.string();
        if (name == "free") {
            system->setPositionType(ParticlePositionType::Free);
        } else if (name == "relative") {
            system->setPositionType(ParticlePositionType::Relative);
        } else if (name == "grouped") {
            system->setPositionType(ParticlePositionType::Grouped);
        } else {
            type.fail("expected free, relative or grouped");
        }
    }
    if (f.has("autoRemove")) {
        system->setAutoRemoveOnFinish(f.member("autoRemove").boolean());
    }
    if (f.has("blend")) {
        system->setBlendFunc(blendNamed(f.member("blend")));
    }
    if (f.has("active") && !f.member("active").boolean()) {
        system->stopSystem();
    }
    return system;
}

// A node named "Audio" (unless named otherwise) carrying the audio component.
Node* makeAudio(const Field& f)
{
    Node* node = Node::create();
    node->setName(AudioComponent::kName);
    float volume = f.has("volume") ? f.member("volume").number() : 1.0f;
    bool loop = f.has("loop") && f.member("loop").boolean();
    node->addComponent(qe::create<AudioComponent>(text(f, "file"), loop, volume));
    return node;
}

const std::array<NodeKind, 6>& kinds()
{
    static const std::array<NodeKind, 6> table = {{
        {"Node", makeNode, {}},
        {"Sprite", makeSprite, {"picture", "flip", "blend"}},
        {"LayerColor", makeLayerColor, {}},
        {"NodeGrid", makeNodeGrid, {}},
        {"ParticleSystem", makeParticleSystem, {"file", "positionType", "autoRemove", "active", "blend"}},
        {"Audio", makeAudio, {"file", "loop", "volume"}},
    }};
    return table;
}

} // namespace

const NodeKind* nodeKind(std::string_view name)
{
    for (const NodeKind& kind : kinds()) {
        if (kind.name == name) {
            return &kind;
        }
    }
    for (const NodeKind& kind : widgetKinds()) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace qe
