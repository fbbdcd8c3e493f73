#include "stage/WidgetKinds.h"

#include "stage/NameTable.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace qe {

using scene_json::Field;

namespace {

std::vector<std::string_view> join(std::vector<std::string_view> a, std::initializer_list<std::string_view> b)
{
    a.insert(a.end(), b);
    return a;
}

const std::vector<std::string_view> kWidget = {"touchEnabled"};
const std::vector<std::string_view> kLayout = join(kWidget, {"clip", "backgroundColor", "backgroundOpacity"});
const std::vector<std::string_view> kScroll = join(kLayout, {"direction", "bounce", "innerSize"});

void readWidget(Widget* widget, const Field& f)
{
    if (f.has("touchEnabled")) {
        widget->setTouchEnabled(f.member("touchEnabled").boolean());
    }
}

void readLayout(Layout* layout, const Field& f)
{
    readWidget(layout, f);
    if (f.has("clip")) {
        layout->setClippingEnabled(f.member("clip").boolean());
    }
    if (f.has("backgroundColor")) {
        layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(f.member("backgroundColor").color());
    }
    if (f.has("backgroundOpacity")) {
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(f.member("backgroundOpacity").integer()));
    }
}

void readScroll(ScrollView* view, const Field& f)
{
    readLayout(view, f);
    if (f.has("direction")) {
        static constexpr NameTable<ScrollView::Direction, 4> kDirections{{
            {"none", ScrollView::Direction::NONE},
            {"vertical", ScrollView::Direction::VERTICAL},
            {"horizontal", ScrollView::Direction::HORIZONTAL},
            {"both", ScrollView::Direction::BOTH},
        }};
        Field d = f.member("direction");
        auto direction = findNamed(kDirections, d.string());
        if (!direction) {
            d.fail("expected none, vertical, horizontal or both");
        }
        view->setDirection(*direction);
    }
    if (f.has("bounce")) {
        view->setBounceEnabled(f.member("bounce").boolean());
    }
    if (f.has("size")) {
        Vec2 size = f.member("size").vec2();
        view->setContentSize(Size(size.x, size.y));
    }
    if (f.has("innerSize")) {
        Vec2 inner = f.member("innerSize").vec2();
        view->setInnerContainerSize(Size(inner.x, inner.y));
    }
}

Node* makeLayout(const Field& f)
{
    Layout* layout = Layout::create();
    readLayout(layout, f);
    return layout;
}

Node* makeScrollView(const Field& f)
{
    ScrollView* view = ScrollView::create();
    readScroll(view, f);
    return view;
}

Node* makeListView(const Field& f)
{
    ListView* list = ListView::create();
    readScroll(list, f);
    if (f.has("itemsMargin")) {
        list->setItemsMargin(f.member("itemsMargin").number());
    }
    if (f.has("gravity")) {
        static constexpr NameTable<ListView::Gravity, 5> kGravities{{
            {"left", ListView::Gravity::LEFT},
            {"right", ListView::Gravity::RIGHT},
            {"top", ListView::Gravity::TOP},
            {"bottom", ListView::Gravity::BOTTOM},
            {"center", ListView::Gravity::CENTER_HORIZONTAL},
        }};
        Field g = f.member("gravity");
        auto gravity = findNamed(kGravities, g.string());
        if (!gravity) {
            g.fail("expected left, right, top, bottom or center");
        }
        // Centred across the list's own direction.
        if (*gravity == ListView::Gravity::CENTER_HORIZONTAL &&
            list->direction() == ScrollView::Direction::HORIZONTAL) {
            gravity = ListView::Gravity::CENTER_VERTICAL;
        }
        list->setGravity(*gravity);
    }
    return list;
}

} // namespace

const std::vector<NodeKind>& widgetKinds()
{
    static const std::vector<NodeKind> table = {
        {"Layout", makeLayout, kLayout},
        {"ScrollView", makeScrollView, kScroll},
        {"ListView", makeListView, join(kScroll, {"itemsMargin", "gravity"})},
    };
    return table;
}

void adoptChild(Node* parent, Node* child, const Field& childField)
{
    if (auto* list = dynamic_cast<ListView*>(parent)) {
        auto* item = dynamic_cast<Widget*>(child);
        if (!item) {
            childField.fail("the items of a list are widgets (a Layout, say)");
        }
        list->pushBackCustomItem(item);
    } else if (auto* view = dynamic_cast<ScrollView*>(parent)) {
        view->addChild(child, child->localZOrder());
    } else {
        parent->addChild(child, child->localZOrder());
    }
}

} // namespace qe
