/*
 * Arranges child widgets in a column or a row, and draws a background behind them with optional
 * clipping. A change of size, children or layout type leads to forceDoLayout(), which sets
 * positions only and never sizes. When drawing, visit() wraps the base visit in a stencil if
 * clipping is on, and draw() puts the background colour down before the base class draws. Both
 * build their quads from the content box's corners turned into world coordinates.
 */
#include "ui/Layout.h"

#include "render/Renderer.h"
#include "render/Scale9Sprite.h"

namespace qe {

namespace {

// The space a child takes up in its parent, since contentSize() leaves out the node's own scale:
// 100 x 40 at scale 0.5 counts as 50 x 20. Rotation is not considered.
Size scaledSize(const Node& node)
{
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

Vec2 cornerToWorld(const Mat4& transform, float x, float y)
{
    // The 1 in w makes the matrix's translation apply to the point.
    const glm::vec4 p = transform * glm::vec4(x, y, 0, 1);
    return {p.x, p.y};
}

} // namespace

Layout* Layout::create()
{
    return qe::create<Layout>();
}

Layout::~Layout() = default;

void Layout::setBackGroundImage(const std::string& file, TextureResType type)
{
    // The sprite is attached only while the slot holds a picture. It is added before the first
    // load and taken off again below if nothing was loaded, so replacing one picture with another
    // does not add it twice.
    if (!background_.isLoaded()) {
        addRenderer(background_.sprite);
    }
    background_.load(file, type);
    background_.sprite->setVisible(background_.isLoaded());
    if (!background_.isLoaded()) {
        removeRenderer(background_.sprite);
    }
    fitRenderer(background_.sprite);
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    background_.sprite->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets)
{
    background_.sprite->setCapInsets(insets);
}

void Layout::setLayoutType(Type type)
{
    type_ = type;
    // Switching to ABSOLUTE moves nothing: the children stay where the last arrangement put them.
    forceDoLayout();
}

void Layout::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    fitRenderer(background_.sprite);
    // Positions are measured from the top edge and, with some gravities, from the right edge or
    // the centre, so a new size moves the children.
    forceDoLayout();
}

void Layout::childrenChanged()
{
    forceDoLayout();
}

void Layout::forceDoLayout()
{
    switch (type_) {
    case Type::ABSOLUTE:
        break;
    case Type::VERTICAL:
        layOutVertically();
        break;
    case Type::HORIZONTAL:
        layOutHorizontally();
        break;
    }
}

void Layout::layOutVertically()
{
    using Gravity = LinearLayoutParameter::Gravity;
    // Sorted first, because the stacking follows the order of children().
    sortChildren();
    // The y axis points up, so the running edge starts at the full height and goes down. Height
    // 200, a 100 x 40 child with anchor (0.5, 0.5), top margin 10 and bottom margin 5: top becomes
    // 190, the child's y is 190 - 40 + 20 = 170, and the next child starts from 145. Children that
    // do not fit run below 0; nothing shrinks or wraps.
    float top = contentSize().height;
    for (const auto& child : children()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // Plain nodes have no layout parameter; they keep their position and take no space.
        if (!widget) {
            continue;
        }
        const auto& p = widget->layoutParameter();
        const Size size = scaledSize(*widget);
        const Vec2 anchor = widget->anchorPoint();
        top -= p.margin.top;
        float left = p.margin.left;
        // In a layout 300 wide, a child 100 wide with right margin 10 gets left = 190. Centring
        // gives 100 and ignores the side margins. Any other gravity aligns left.
        if (p.gravity == Gravity::RIGHT) {
            left = contentSize().width - p.margin.right - size.width;
        } else if (p.gravity == Gravity::CENTER_HORIZONTAL) {
            left = (contentSize().width - size.width) / 2;
        }
        // A position places the anchor point, so the anchor's share of the scaled size is added to
        // the lower left corner.
        widget->setPosition(left + anchor.x * size.width, top - size.height + anchor.y * size.height);
        top -= size.height + p.margin.bottom;
    }
}

void Layout::layOutHorizontally()
{
    using Gravity = LinearLayoutParameter::Gravity;
    sortChildren();
    float left = 0;
    for (const auto& child : children()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        if (!widget) {
            continue;
        }
        const auto& p = widget->layoutParameter();
        const Size size = scaledSize(*widget);
        const Vec2 anchor = widget->anchorPoint();
        left += p.margin.left;
        // Top alignment is the default: height 100, top margin 10 and a child 40 high give 50. The
        // bottom margin counts only with BOTTOM gravity, and centring uses neither.
        float bottom = contentSize().height - p.margin.top - size.height;
        if (p.gravity == Gravity::BOTTOM) {
            bottom = p.margin.bottom;
        } else if (p.gravity == Gravity::CENTER_VERTICAL) {
            bottom = (contentSize().height - size.height) / 2;
        }
        widget->setPosition(left + anchor.x * size.width, bottom + anchor.y * size.height);
        left += size.width + p.margin.right;
    }
}

void Layout::visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    if (!clipping_ || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentDirty);
        return;
    }
    // The stencil quad needs this layout's own transform before the base visit runs. That visit is
    // still given the parent's transform, as in the unclipped case.
    const Mat4 transform = parentTransform * nodeToParentTransform();
    const Size size = contentSize();
    const Color4B white;
    const Vertex box[4] = {{cornerToWorld(transform, 0, 0), {0, 0}, white},
                           {cornerToWorld(transform, size.width, 0), {1, 0}, white},
                           {cornerToWorld(transform, size.width, size.height), {1, 1}, white},
                           {cornerToWorld(transform, 0, size.height), {0, 1}, white}};
    // The order matters: the box is drawn as the stencil shape, then the content is drawn against
    // it, then clipping ends. The corners are transformed one by one, so a rotated layout clips
    // along its rotated edges.
    renderer.beginClipStencil(1.0f, false);
    renderer.addQuad(nullptr, BlendFunc::alphaPremultiplied(), box);
    renderer.beginClipContent();
    Widget::visit(renderer, parentTransform, parentDirty);
    renderer.endClip();
}

void Layout::draw(Renderer& renderer, const Mat4& transform)
{
    drawBackgroundColor(renderer, transform);
    Widget::draw(renderer, transform);
}

void Layout::drawBackgroundColor(Renderer& renderer, const Mat4& transform)
{
    if (colorType_ == BackGroundColorType::NONE) {
        return;
    }
    // Premultiplied: the colour times its opacity, the layout's displayed opacity included.
    const unsigned alpha = unsigned(colorOpacity_) * displayedOpacity() / 255;
    // Integer division rounds down: opacity 128 under a displayed opacity of 128 gives alpha 64,
    // and a red of 200 becomes 50. The blend mode below expects colours already multiplied this
    // way.
    auto tint = [&](Color3B c) {
        return Color4B(uint8_t(c.r * alpha / 255), uint8_t(c.g * alpha / 255), uint8_t(c.b * alpha / 255),
                       uint8_t(alpha));
    };
    const Color4B top = tint(startColor_);
    // A solid background uses the start colour at both edges, whatever endColor_ holds. The first
    // two vertices are the bottom edge, the last two the top.
    const Color4B bottom = tint(colorType_ == BackGroundColorType::GRADIENT ? endColor_ : startColor_);
    const Size size = contentSize();
    const Vertex quad[4] = {{cornerToWorld(transform, 0, 0), {0, 0}, bottom},
                            {cornerToWorld(transform, size.width, 0), {1, 0}, bottom},
                            {cornerToWorld(transform, size.width, size.height), {1, 1}, top},
                            {cornerToWorld(transform, 0, size.height), {0, 1}, top}};
    renderer.addQuad(nullptr, BlendFunc::alphaPremultiplied(), quad);
}

} // namespace qe
