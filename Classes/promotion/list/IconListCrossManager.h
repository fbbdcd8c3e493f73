#pragma once
// The promotion list overlay: a panel with a title, one row per app (icon, text, "free" badge) in a scrolling
// list, and a close button that comes once every row's icon is done, whether it arrived or not. Tapping a row
// opens that app's store page. The list is fetched once per run. Nodes are held weakly: answers may come after
// the overlay or its scene has gone.

#include "server/IconData.h"

#include "helpers/SingleInstance.h"

#include "core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {
class Node;
class Sprite;
class Texture2D;
class ListView;
} // namespace qe

// Rows of the open overlay whose icon is done.
extern int iconNum;

class IconListCrossManager : public SingleInstance<IconListCrossManager>
{
public:
    static constexpr float kPictureSide = 114;

    // Opens the overlay on the running scene, fetching the list first while it is empty.
    void crossListIcon();
    // Builds the overlay for these apps, unless it was closed meanwhile.
    void createIcon(const std::vector<IconData>& list);
    void stopCrossList();
    // Does nothing.
    void showIcon() {}

    // Runs on a failed list request and on close; nothing sets it in the game.
    std::function<void()> callback;

private:
    friend class SingleInstance<IconListCrossManager>;
    IconListCrossManager() = default;

    void onList(const std::string& body);
    void buildFrame();
    qe::ListView* buildList();
    void addRow(qe::ListView* list, const IconData& app, int index);
    void onIconDone(int overlay);
    void onRowSelected(qe::ListView* list);
    void close();
    void runCallback();

    qe::Weak<qe::Node> panel_;
    qe::Weak<qe::Node> root_;
    qe::Weak<qe::Node> cover_;
    qe::Weak<qe::Node> shade_;
    qe::Weak<qe::Node> closeButton_;
    bool closed_ = false;
    std::vector<IconData> list_;
    // The apps of the open overlay, by row.
    std::vector<IconData> rows_;
    // Counts overlays, so that an icon of an earlier one changes nothing.
    int overlay_ = 0;
};
