/*
 * Turns the JSON members of a scene-file widget into a live widget. A table pairs each kind name
 * with a maker function and the member names it takes; a maker creates the widget, runs the shared
 * readers for its base kinds, then reads its own members. A member that is absent leaves the
 * widget as it was created, and a malformed one is reported through its own field, so that the
 * error points at the place. Once built, a child is handed to its parent in the way that the
 * parent's type requires.
 */
#include "stage/WidgetKinds.h"

#include "stage/NameTable.h"
#include "stage/NodePicture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <array>

namespace qe {

using scene_json::Field;

namespace {

// Takes the first list by value, so the shared base list is copied and stays unchanged. The views
// point at string literals, which live as long as the program.
std::vector<std::string_view> join(std::vector<std::string_view> a, std::initializer_list<std::string_view> b)
{
    a.insert(a.end(), b);
    return a;
}

// These three build on one another and are initialised in the order written, so a base list has to
// stand above the lists that extend it.
const std::vector<std::string_view> kWidget = {"touchEnabled"};
const std::vector<std::string_view> kLayout = join(kWidget, {"clip", "backgroundColor", "backgroundOpacity"});
const std::vector<std::string_view> kScroll = join(kLayout, {"direction", "bounce", "innerSize"});

// The base step for each maker here, reached directly or through readLayout. A member added here
// belongs in kWidget too.
void readWidget(Widget* widget, const Field& f)
{
    if (f.has("touchEnabled")) {
        widget->setTouchEnabled(f.member("touchEnabled").boolean());
    }
}

// A picture is a file, or else a frame of the sprite-frame cache.
TextureResType pictureType(const std::string& picture)
{
    return isFramePicture(picture) ? TextureResType::PLIST : TextureResType::LOCAL;
}

// Takes the array field itself, not the widget's field. [10, 12, 20, 8] becomes a rectangle at 10,
// 12 that is 20 wide and 8 high; another length is refused before an item is read.
Rect capInsets(const Field& f)
{
    if (f.size() != 4) {
        f.fail("expected [x, y, w, h]");
    }
    return {f.item(0).number(), f.item(1).number(), f.item(2).number(), f.item(3).number()};
}

// Shared by plain layouts, scroll views and lists, since the latter two are layouts as well.
void readLayout(Layout* layout, const Field& f)
{
    readWidget(layout, f);
    if (f.has("clip")) {
        layout->setClippingEnabled(f.member("clip").boolean());
    }
    // A colour also switches the background to a solid fill; without one the background type is
    // left alone, even when an opacity is given.
    if (f.has("backgroundColor")) {
        layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(f.member("backgroundColor").color());
    }
    if (f.has("backgroundOpacity")) {
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(f.member("backgroundOpacity").integer()));
    }
}

// Reads the layout members first and then the scrolling ones. Lists use it too, so a change here
// reaches both kinds.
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
        // The field is kept, not just its text, so that a wrong name is reported at the direction
        // member rather than at the whole widget.
        Field d = f.member("direction");
        auto direction = findNamed(kDirections, d.string());
        // This has to end the read: the line after the check dereferences the result, which is
        // empty for an unknown name.
        if (!direction) {
            d.fail("expected none, vertical, horizontal or both");
        }
        view->setDirection(*direction);
    }
    if (f.has("bounce")) {
        view->setBounceEnabled(f.member("bounce").boolean());
    }
    if (f.has("innerSize")) {
        // The file writes a size as a pair, so [600, 900] becomes a width of 600 and a height of
        // 900.
        Vec2 inner = f.member("innerSize").vec2();
        view->setInnerContainerSize(Size(inner.x, inner.y));
    }
}

Node* makeImageView(const Field& f)
{
    ImageView* image = ImageView::create();
    readWidget(image, f);
    if (f.has("picture")) {
        // The same string serves as the name to load and as the test of where to load it from: the
        // sprite-frame cache or a file.
        std::string picture = f.member("picture").string();
        image->loadTexture(picture, pictureType(picture));
    }
    if (f.has("scale9")) {
        image->setScale9Enabled(f.member("scale9").boolean());
    }
    if (f.has("capInsets")) {
        image->setCapInsets(capInsets(f.member("capInsets")));
    }
    return image;
}

// Each picture member the file gives, loaded by its loader.
template <class W, size_t N>
void loadPictures(W* widget, const Field& f,
                  const std::array<std::pair<const char*, void (W::*)(const std::string&, TextureResType)>, N>& loaders)
{
    // Loads in the order of the table, not the order of the members in the file. A picture that is
    // not given is skipped, so a button may have a normal picture alone.
    for (const auto& [member, load] : loaders) {
        if (f.has(member)) {
            std::string picture = f.member(member).string();
            (widget->*load)(picture, pictureType(picture));
        }
    }
}

// One member drives both the enabled state and the bright look, so a scene file cannot set them
// apart. Without the member, neither is touched.
void readEnabled(Widget* widget, const Field& f)
{
    if (f.has("enabled")) {
        bool enabled = f.member("enabled").boolean();
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

Node* makeButton(const Field& f)
{
    Button* button = Button::create();
    readWidget(button, f);
    // The array type is spelled out because the template deduces the widget type and the count
    // from it, and a bare braced list gives it nothing to deduce from. The count must cover the
    // entries.
    loadPictures(button, f,
                 std::array<std::pair<const char*, void (Button::*)(const std::string&, TextureResType)>, 3>{{
                     {"normal", &Button::loadTextureNormal},
                     {"pressed", &Button::loadTexturePressed},
                     {"disabled", &Button::loadTextureDisabled},
                 }});
    if (f.has("scale9")) {
        button->setScale9Enabled(f.member("scale9").boolean());
    }
    if (f.has("capInsets")) {
        button->setCapInsets(capInsets(f.member("capInsets")));
    }
    if (f.has("font")) {
        button->setTitleFontName(f.member("font").string());
    }
    if (f.has("fontSize")) {
        button->setTitleFontSize(f.member("fontSize").number());
    }
    if (f.has("titleColor")) {
        button->setTitleColor(f.member("titleColor").color());
    }
    if (f.has("title")) {
        button->setTitleText(f.member("title").string());
    }
    readEnabled(button, f);
    return button;
}

Node* makeCheckBox(const Field& f)
{
    CheckBox* box = CheckBox::create();
    readWidget(box, f);
    // Each name on the left must also appear in the CheckBox row of the table in widgetKinds.
    loadPictures(box, f,
                 std::array<std::pair<const char*, void (CheckBox::*)(const std::string&, TextureResType)>, 5>{{
                     {"background", &CheckBox::loadTextureBackGround},
                     {"backgroundSelected", &CheckBox::loadTextureBackGroundSelected},
                     {"cross", &CheckBox::loadTextureFrontCross},
                     {"backgroundDisabled", &CheckBox::loadTextureBackGroundDisabled},
                     {"crossDisabled", &CheckBox::loadTextureFrontCrossDisabled},
                 }});
    if (f.has("selected")) {
        box->setSelected(f.member("selected").boolean());
    }
    readEnabled(box, f);
    return box;
}

Node* makeText(const Field& f)
{
    Text* text = Text::create();
    readWidget(text, f);
    if (f.has("font")) {
        text->setFontName(f.member("font").string());
    }
    if (f.has("fontSize")) {
        text->setFontSize(f.member("fontSize").number());
    }
    if (f.has("textColor")) {
        // The field yields a colour that is converted to the four-channel type the text takes.
        text->setTextColor(Color4B(f.member("textColor").color()));
    }
    if (f.has("align")) {
        static constexpr NameTable<TextHAlignment, 3> kAligns{{
            {"left", TextHAlignment::Left},
            {"center", TextHAlignment::Center},
            {"right", TextHAlignment::Right},
        }};
        Field a = f.member("align");
        auto align = findNamed(kAligns, a.string());
        // An unknown name is refused rather than replaced by a default, so a misspelt alignment
        // shows up when the scene is read.
        if (!align) {
            a.fail("expected left, center or right");
        }
        text->setTextHorizontalAlignment(*align);
    }
    if (f.has("dimensions")) {
        Vec2 area = f.member("dimensions").vec2();
        text->setTextAreaSize(Size(area.x, area.y));
    }
    if (f.has("text")) {
        text->setString(f.member("text").string());
    }
    return text;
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
    // Must come before the gravity below, which asks the list for its direction. Read later, a
    // horizontal list would be judged by the direction it was created with.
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
        // "center" is stored as the horizontal centre and then corrected for the direction: a
        // horizontal list gets the vertical centre, while any other direction keeps the horizontal
        // one.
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

// To add a kind, write its maker and give it a row here, with the names of all the members that
// the maker and its base readers look up.
const std::vector<NodeKind>& widgetKinds()
{
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid
    // for later callers.
    static const std::vector<NodeKind> table = {
        {"ImageView", makeImageView, join(kWidget, {"picture", "scale9", "capInsets"})},
        {"Button", makeButton,
         join(kWidget, {"normal", "pressed", "disabled", "scale9", "capInsets", "title", "font", "fontSize",
                        "titleColor", "enabled"})},
        {"CheckBox", makeCheckBox,
         join(kWidget, {"background", "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled", "selected",
                        "enabled"})},
        {"Text", makeText, join(kWidget, {"text", "font", "fontSize", "textColor", "align", "dimensions"})},
        {"Layout", makeLayout, kLayout},
        {"ScrollView", makeScrollView, kScroll},
        {"ListView", makeListView, join(kScroll, {"itemsMargin", "gravity"})},
    };
    return table;
}

// Passes on the z order that the child has at this moment, so it should be set before the call. A
// list takes its items in call order and is given no z order.
void adoptChild(Node* parent, Node* child, const Field& childField)
{
    // A list is also a scroll view, so it must be tested first; the other way round, its children
    // would be added as plain content and not as items.
    if (auto* list = dynamic_cast<ListView*>(parent)) {
        auto* item = dynamic_cast<Widget*>(child);
        // A plain node cannot be a list item. The error is placed at the child, which is the entry
        // to change.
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
