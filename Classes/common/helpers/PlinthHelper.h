#pragma once
// Positions and rectangles between node spaces and world space, and walks over node trees. Points "normalised"
// to a node are fractions of its content size: (0, 0) its lower left, (1, 1) its upper right.

#include "core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {
class Image;
class Node;
class Sprite;
} // namespace qe

class PlinthHelper
{
public:
    // The world position of the normalised point `p` of `node`.
    static qe::Vec2 getNodeWordPos(qe::Node* node, qe::Vec2 p);
    // `world` in the space of `node`'s parent: the position that puts `node` at that world point.
    static qe::Vec2 getNodePosLocation(qe::Node* node, qe::Vec2 world);
    // The normalised point `p` of `other`, in `node`'s parent space. Exactly (0.5, 0.5) means `other`'s anchor
    // point, so a node is put on another's anchor.
    static qe::Vec2 getLocationPosByOtherNode(qe::Node* node, qe::Node* other, qe::Vec2 p);
    // Origin: the world position of the node's local (0, 0); size: the content size times the node's own scale.
    // Rotation and the parents' scales are not applied.
    static qe::Rect getNodeRectInWorld(qe::Node* node);
    // Moves `node` under `parent` without moving it on screen (its anchor point, or its origin when it ignores its
    // anchor, stays at its world point); its actions go on running.
    static void reAddNode(qe::Node* node, qe::Node* parent);
    // `fn` on `node` and every descendant, depth first, parents first, children in order; `fn` may add or remove
    // children.
    static void visitAllNode(qe::Node* node, const std::function<void(qe::Node*)>& fn);
    // The first node, in the same order, for which `test` holds, or null.
    static qe::Node* findNode_if(qe::Node* node, const std::function<bool(qe::Node*)>& test);
    static void AddNode(qe::Node* child, qe::Node* parent, qe::Vec2 pos, int z, int tag);
    // `AddNode` at a design-area position moved into the real design space.
    static void AddNodeAutoAdapte(qe::Node* child, qe::Node* parent, qe::Vec2 pos, int z, int tag);
    // `p` minus the node's position plus half its content size.
    static qe::Vec2 change(qe::Node* node, qe::Vec2 p);
    // Half the content size; (0, 0) for null.
    static qe::Vec2 getNodeCenterLocal(qe::Node* node);
    // Colour shifting by hue, saturation and value is not offered: always null.
    static qe::Sprite* createByhsv(const std::string& file, float hue, float saturation, float value);

    // "{x,y}"; "{x,y},{x,y},..."; "{{x,y},{w,h}}"; a decimal number (0 when there is none).
    static qe::Vec2 stringToPoint(const std::string& text);
    static std::vector<qe::Vec2> stringToPoints(const std::string& text);
    static qe::Rect stringToRect(const std::string& text);
    static int stringToInt(const std::string& text);
    // Whether a world point lies in the node's content box (rotation and scale counted).
    static bool isPointInNode(qe::Node* node, qe::Vec2 world);
    // Keeps the node's position inside `limit` (in its parent's space).
    static void nodeMoveLimit(qe::Node* node, const qe::Rect& limit);
    // A sprite of a picture that is not kept in the texture cache; null (and a miss reported) when missing.
    static qe::Sprite* spriteCreateWithNoCache(const std::string& file);
    static qe::Sprite* AddSpriteNoCache(const std::string& file, qe::Node* parent, qe::Vec2 pos, int z = 0,
                                        int tag = -1);
    static qe::Sprite* AddSprite(const std::string& file, qe::Node* parent, qe::Vec2 pos, int z = 0, int tag = -1);
    // From the sprite-frame cache.
    static qe::Sprite* AddSpriteByFrame(const std::string& frame, qe::Node* parent, qe::Vec2 pos, int z = 0,
                                        int tag = -1);
    // The straight-alpha colour at (x, y), (0, 0) the top left; transparent outside the image.
    static qe::Color4B getPixelAt(const qe::Image* image, int x, int y);

private:
    static qe::Sprite* place(qe::Sprite* sprite, qe::Node* parent, qe::Vec2 pos, int z, int tag);
};
