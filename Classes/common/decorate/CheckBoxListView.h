#pragma once
// A radio group over the check boxes below a container node: one box at a time is selected; a tapped box
// squashes, the old selection is unselected and the callbacks hear the box and its index among the container's
// children. A horizontal scroll view as the container can be paged.

#include "core/Ref.h"
#include "scene/Node.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace qe {
class CheckBox;
class ScrollView;
} // namespace qe

class CheckBoxListView
{
public:
    using Callback = std::function<void(qe::CheckBox*, size_t index)>;

    // Every check box below `node` reports to the group; the item width is measured from the first two children.
    void setContainer(qe::Node* node);
    void addLis(qe::Node* node);
    // A box was toggled by a tap.
    void touchBtn(qe::CheckBox* sender, int kind);
    // Selects child `index` without telling anyone.
    void chooseIndex(size_t index);
    void resetState();
    void setEnable(bool on) { enabled = on; }
    void setUserGary(bool on) { useGray = on; }
    qe::Node* getContainer() const { return container; }
    qe::ScrollView* getListView() const;
    void preScolll();
    void nextScoll();
    // The boxes of a container: a list's are its inner container's children.
    static const std::vector<qe::Ref<qe::Node>>& itemsOf(qe::Node* node);

    Callback selectCallback;
    Callback unselectCallback;

private:
    static constexpr float kPageSeconds = 0.2f;
    // The index among the container's boxes, or -1 as a size_t.
    size_t indexOf(qe::Node* box) const;
    void select(qe::CheckBox* box);
    void unselect(qe::CheckBox* box);
    static void squash(qe::CheckBox* box);
    // The page k the list shows and the distance it can scroll, or false when it cannot be paged.
    bool page(int& k, float& span) const;

    qe::Node* container = nullptr;
    qe::CheckBox* selected = nullptr;
    bool enabled = true;
    int itemWidth = -1;
    bool useGray = false;
};
