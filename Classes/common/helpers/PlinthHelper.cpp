/*
 * Turns points and boxes between a node's own space, its parent's space and world space, with
 * world space as the meeting point between two nodes. On top of that it moves, walks and searches
 * node trees, parses points from text and makes and places sprites. The tree operations hold
 * references to nodes while callbacks or removals run. Nothing is kept between calls except one
 * compiled text pattern.
 */
#include "helpers/PlinthHelper.h"

#include "helpers/JQVisibleRect.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "scene/Node.h"
#include "storage/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

using qe::Node;
using qe::Vec2;

Vec2 PlinthHelper::getNodeWordPos(Node* node, Vec2 p)
{
    qe::Size size = node->contentSize();
    return node->convertToWorldSpace(Vec2(size.width * p.x, size.height * p.y));
}

Vec2 PlinthHelper::getNodePosLocation(Node* node, Vec2 world)
{
    Node* parent = node->parent();
    // A node without a parent has its position taken as a world position, so the point passes
    // through unchanged.
    return parent ? parent->convertToNodeSpace(world) : world;
}

Vec2 PlinthHelper::getLocationPosByOtherNode(Node* node, Node* other, Vec2 p)
{
    // The exact comparison is reliable because 0.5 has an exact float value.
    Vec2 point = p == Vec2(0.5f, 0.5f) ? other->anchorPoint() : p;
    return getNodePosLocation(node, getNodeWordPos(other, point));
}

qe::Rect PlinthHelper::getNodeRectInWorld(Node* node)
{
    qe::Size size = node->contentSize();
    return {node->convertToWorldSpace(Vec2(0, 0)), qe::Size(size.width * node->scaleX(), size.height * node->scaleY())};
}

void PlinthHelper::reAddNode(Node* node, Node* parent)
{
    if (!node || !parent) {
        return;
    }
    // Removal can drop the last reference to the node, so this one keeps it alive until the new
    // parent holds it.
    qe::Ref<Node> keep(node);
    // This must be the same point that setPosition() places. With any other, the node would jump
    // by its anchor offset.
    Vec2 local = node->isIgnoreAnchorPointForPosition() ? Vec2(0, 0) : node->anchorPointInPoints();
    // Taken before the removal, while the old parent's transform still counts.
    Vec2 world = node->convertToWorldSpace(local);
    node->removeFromParentAndCleanup(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node, node->localZOrder());
}

void PlinthHelper::visitAllNode(Node* node, const std::function<void(Node*)>& fn)
{
    if (!node || !fn) {
        return;
    }
    // `fn` may detach this very node, and its children are still read afterwards.
    qe::Ref<Node> keep(node);
    fn(node);
    // Copied after `fn(node)`, so children that `fn` has just added are visited and those it
    // removed are not. The copy also holds the children alive and keeps the loop valid when a
    // later call changes the list.
    std::vector<qe::Ref<Node>> children = node->children();
    for (const qe::Ref<Node>& child : children) {
        visitAllNode(child.get(), fn);
    }
}

Node* PlinthHelper::findNode_if(Node* node, const std::function<bool(Node*)>& test)
{
    if (!node || !test) {
        return nullptr;
    }
    if (test(node)) {
        return node;
    }
    std::vector<qe::Ref<Node>> children = node->children();
    for (const qe::Ref<Node>& child : children) {
        if (Node* found = findNode_if(child.get(), test)) {
            return found;
        }
    }
    return nullptr;
}

void PlinthHelper::AddNode(Node* child, Node* parent, Vec2 pos, int z, int tag)
{
    if (!child || !parent) {
        return;
    }
    parent->addChild(child, z, tag);
    child->setPosition(pos);
}

void PlinthHelper::AddNodeAutoAdapte(Node* child, Node* parent, Vec2 pos, int z, int tag)
{
    AddNode(child, parent, JQVisibleRect::getPositionAdapted(pos, 0), z, tag);
}

Vec2 PlinthHelper::change(Node* node, Vec2 p)
{
    // For a centred anchor and no scale or rotation this turns a point of the parent's space into
    // the node's own space. With the node at (100, 50), size 40 x 20, the point (110, 55) gives
    // (10, 5) + (20, 10) = (30, 15).
    return p - node->position() + getNodeCenterLocal(node);
}

Vec2 PlinthHelper::getNodeCenterLocal(Node* node)
{
    if (!node) {
        return {0, 0};
    }
    return {node->contentSize().width / 2, node->contentSize().height / 2};
}

qe::Sprite* PlinthHelper::createByhsv(const std::string&, float, float, float)
{
    return nullptr;
}

std::vector<Vec2> PlinthHelper::stringToPoints(const std::string& text)
{
    // Matches innermost pairs only: in "{{1,2},{3,4}}" the outer brace is not followed by a
    // number, so the result is (1, 2) and (3, 4). Text that is not a pair is skipped.
    static const std::regex pair(R"(\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\})");
    std::vector<Vec2> points;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
        points.emplace_back(std::strtof((*it)[1].str().c_str(), nullptr), std::strtof((*it)[2].str().c_str(), nullptr));
    }
    return points;
}

Vec2 PlinthHelper::stringToPoint(const std::string& text)
{
    std::vector<Vec2> points = stringToPoints(text);
    // Text without a pair gives the same result as "{0,0}", so a caller cannot tell them apart.
    return points.empty() ? Vec2(0, 0) : points.front();
}

qe::Rect PlinthHelper::stringToRect(const std::string& text)
{
    std::vector<Vec2> points = stringToPoints(text);
    // A rectangle needs both origin and size; pairs after the second are ignored.
    if (points.size() < 2) {
        return {};
    }
    return {points[0], qe::Size(points[1].x, points[1].y)};
}

int PlinthHelper::stringToInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

bool PlinthHelper::isPointInNode(Node* node, Vec2 world)
{
    if (!node) {
        return false;
    }
    qe::Size size = node->contentSize();
    // The point is brought into the node's space, where the box is upright, so the parents'
    // transforms count as well.
    return qe::Rect(0, 0, size.width, size.height).contains(node->convertToNodeSpace(world));
}

void PlinthHelper::nodeMoveLimit(Node* node, const qe::Rect& limit)
{
    if (!node) {
        return;
    }
    Vec2 p = node->position();
    // std::clamp needs each minimum to be no greater than its maximum, so `limit` must not have a
    // negative size.
    node->setPosition(std::clamp(p.x, limit.minX(), limit.maxX()), std::clamp(p.y, limit.minY(), limit.maxY()));
}

qe::Sprite* PlinthHelper::spriteCreateWithNoCache(const std::string& file)
{
    std::string full = qe::FileUtils::getInstance()->fullPathForFilename(file);
    qe::Image* image = full.empty() ? nullptr : qe::create<qe::Image>();
    if (!image || !image->initWithFile(full)) {
        qe::FileUtils::getInstance()->reportMissing(file);
        return nullptr;
    }
    // Built straight from the decoded image, so each call loads the file again and makes a texture
    // of its own.
    qe::Texture2D* texture = qe::create<qe::Texture2D>(*image);
    return texture ? qe::Sprite::createWithTexture(texture) : nullptr;
}

qe::Sprite* PlinthHelper::place(qe::Sprite* sprite, Node* parent, Vec2 pos, int z, int tag)
{
    // A null sprite passes through, so the Add methods return null when no sprite could be made.
    // Without a parent the tag is still set, but `z` has no use.
    if (sprite) {
        sprite->setPosition(pos);
        if (parent) {
            parent->addChild(sprite, z, tag);
        } else {
            sprite->setTag(tag);
        }
    }
    return sprite;
}

qe::Sprite* PlinthHelper::AddSpriteNoCache(const std::string& file, Node* parent, Vec2 pos, int z, int tag)
{
    return place(spriteCreateWithNoCache(file), parent, pos, z, tag);
}

qe::Sprite* PlinthHelper::AddSprite(const std::string& file, Node* parent, Vec2 pos, int z, int tag)
{
    return place(qe::Sprite::create(file), parent, pos, z, tag);
}

qe::Sprite* PlinthHelper::AddSpriteByFrame(const std::string& frame, Node* parent, Vec2 pos, int z, int tag)
{
    return place(qe::Sprite::createWithSpriteFrameName(frame), parent, pos, z, tag);
}

qe::Color4B PlinthHelper::getPixelAt(const qe::Image* image, int x, int y)
{
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height()) {
        return {0, 0, 0, 0};
    }
    // Rows follow one another at four bytes a pixel: in an image 10 wide, (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92. The cast makes the product size_t, so a large image does not overflow
    // int.
    const uint8_t* px = image->pixels().data() + (static_cast<size_t>(y) * image->width() + x) * 4;
    return {px[0], px[1], px[2], px[3]};
}
