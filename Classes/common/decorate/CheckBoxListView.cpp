/*
 * Makes the check boxes of a container behave as a group with at most one selected, and pages a
 * horizontal list by whole items. `setContainer` comes first, since it hooks the boxes to
 * `touchBtn` and measures the item width. `chooseIndex` and `resetState` change the selection from
 * code and call neither callback.
 */
#include "decorate/CheckBoxListView.h"

#include "helpers/PlinthHelper.h"

#include "action/Composite.h"
#include "action/Transform.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"

#include <algorithm>

using namespace qe;

namespace {
const Color3B kWhite{255, 255, 255};
const Color3B kGray{166, 166, 166};
} // namespace

const std::vector<Ref<Node>>& CheckBoxListView::itemsOf(Node* node)
{
    // A scroll view keeps its items in its inner container, so indices count those and not the
    // view's own children.
    if (auto* list = dynamic_cast<ScrollView*>(node)) {
        return list->innerContainer()->children();
    }
    return node->children();
}

void CheckBoxListView::setContainer(Node* node)
{
    container = node;
    if (!node) {
        return;
    }
    addLis(node);
    const auto& items = itemsOf(node);
    // -1 means that no width was given. The distance between the first two items includes the gap:
    // at x 60 and 180 the width is 120.
    if (itemWidth == -1 && items.size() >= 2) {
        itemWidth = int(items[1]->positionX() - items[0]->positionX());
    }
}

void CheckBoxListView::addLis(Node* node)
{
    PlinthHelper::visitAllNode(node, [this](Node* n) {
        if (auto* box = dynamic_cast<CheckBox*>(n)) {
            box->addEventListener([this](CheckBox* sender, CheckBox::EventType type) { touchBtn(sender, int(type)); });
        }
    });
}

// Only direct items are compared, so a box nested deeper inside an item yields size_t(-1).
size_t CheckBoxListView::indexOf(Node* box) const
{
    if (!container) {
        return size_t(-1);
    }
    const auto& children = itemsOf(container);
    auto found = std::find_if(children.begin(), children.end(), [box](const Ref<Node>& c) { return c.get() == box; });
    return found == children.end() ? size_t(-1) : size_t(found - children.begin());
}

void CheckBoxListView::squash(CheckBox* box)
{
    box->setColor(kWhite);
    // The wobble takes 0.58 s in all and ends at scale 1, whatever scale the box had before.
    box->runAction(Sequence::create({ScaleTo::create(0.13f, 1, 0.8f), ScaleTo::create(0.11f, 0.82f, 1),
                                     ScaleTo::create(0.1f, 1, 0.86f), ScaleTo::create(0.09f, 0.88f, 1),
                                     ScaleTo::create(0.08f, 1, 0.89f), ScaleTo::create(0.07f, 1, 1)}));
}

void CheckBoxListView::select(CheckBox* box)
{
    box->setSelected(true);
    box->setColor(useGray ? kGray : kWhite);
    selected = box;
}

void CheckBoxListView::unselect(CheckBox* box)
{
    box->setSelected(false);
    box->setColor(kWhite);
}

void CheckBoxListView::touchBtn(CheckBox* sender, int)
{
    if (!enabled) {
        // The box has already flipped itself when the event arrives, so flipping it again restores
        // its state.
        sender->setSelected(!sender->isSelected());
        return;
    }
    squash(sender);
    if (sender == selected) {
        // With no unselect callback a selected box cannot be tapped off: `select` puts back the
        // tick that the tap removed.
        if (!unselectCallback) {
            select(sender);
            return;
        }
        // Cleared before the callback runs, so the callback sees an empty selection and may choose
        // another box.
        selected = nullptr;
        unselect(sender);
        unselectCallback(sender, indexOf(sender));
        return;
    }
    if (selected) {
        unselect(selected);
    }
    select(sender);
    if (selectCallback) {
        selectCallback(sender, indexOf(sender));
    }
}

void CheckBoxListView::chooseIndex(size_t index)
{
    if (!container || itemsOf(container).size() <= index) {
        return;
    }
    auto* box = dynamic_cast<CheckBox*>(itemsOf(container)[index].get());
    if (!box || box == selected) {
        return;
    }
    if (selected) {
        unselect(selected);
    }
    select(box);
}

void CheckBoxListView::resetState()
{
    if (selected) {
        unselect(selected);
    }
    selected = nullptr;
}

ScrollView* CheckBoxListView::getListView() const
{
    return dynamic_cast<ScrollView*>(container);
}

bool CheckBoxListView::page(int& k, float& span) const
{
    ScrollView* list = getListView();
    if (!list || !enabled) {
        return false;
    }
    span = list->innerContainerSize().width - list->contentSize().width;
    int s = itemWidth;
    // Adding half a width rounds to the nearest item: with width 120, a scroll of 170 gives 230 /
    // 120 = 1, and 190 gives 250 / 120 = 2.
    k = s == 0 ? 0 : (int(-list->innerContainerPosition().x) + s / 2) / s;
    return span > 0;
}

void CheckBoxListView::preScolll()
{
    int k = 0;
    float span = 0;
    if (page(k, span)) {
        // With `k` 2, width 120 and span 600 this scrolls to 20 percent; at the first item the
        // result would be negative and is held at 0.
        float p = std::max(0.0f, float(itemWidth) * float(k - 1) / span * 100);
        getListView()->scrollToPercentHorizontal(p, kPageSeconds, true);
    }
}

void CheckBoxListView::nextScoll()
{
    int k = 0;
    float span = 0;
    if (page(k, span)) {
        // The same numbers give (120 + 240) / 600, or 60 percent, and the limit of 100 stops at
        // the end of the list.
        float p = std::min(100.0f, float(itemWidth + k * itemWidth) / span * 100);
        getListView()->scrollToPercentHorizontal(p, kPageSeconds, true);
    }
}
