#pragma once
// The rotating promotion icon in the lower left corner of step screens: one of the maker's other apps at a time,
// masked and framed, jumping, spinning and pulsing, switching app twice per 18 s cycle; a tap opens the app whose
// picture is showing. The list of apps is fetched once per run. Nodes are held weakly: answers and stops may
// come after their screen has gone.

#include "server/IconData.h"

#include "helpers/SingleInstance.h"

#include "core/Geometry.h"
#include "core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {
class FiniteTimeAction;
class Node;
class Sprite;
class Texture2D;
} // namespace qe

// Whether a tap on the icon is taken (false for 3 s after one).
extern bool isTouchIcon;
// Counts the switches of app over the whole run.
extern int iconCrossIndexAdd;
// The store page of the app whose picture is showing.
extern std::string storeUrlIcon;

class IconCrossManager : public SingleInstance<IconCrossManager>
{
public:
    static constexpr int kIconTag = 12121;
    static constexpr float kRestScale = 0.7f;
    static constexpr float kIconSide = 136;
    static constexpr float kPictureSide = 114;
    static constexpr float kTapPause = 3;

    // Builds the icon under `parent` unless the running scene holds one already.
    void crossIcon(qe::Node* parent);
    // Shows the next app of the list, fetching the list first while it is empty.
    void showIcon();
    // Shows the picture at a server path (from the cache or downloaded).
    void createIcon(const std::string& path);
    // Moves the icon by `offset` when it is on screen.
    void setHeightMove(qe::Vec2 offset);
    // The screen is going: hides the icon and stops further pictures until the next crossIcon.
    void stopCrossIncon();

    // Runs when the list request fails; nothing sets it in the game.
    std::function<void()> failureCallback;

private:
    friend class SingleInstance<IconCrossManager>;
    IconCrossManager() = default;

    enum State
    {
        kSetUp = 1,
        kStopped = 2,
        kShowing = 3,
    };

    bool iconExists();
    void buildIcon(qe::Node* parent);
    qe::FiniteTimeAction* cycle();
    void onTap();
    void fetchList();
    void onList(const std::string& body);
    void placePicture(qe::Texture2D* texture, const std::string& storeUrl);
    qe::Node* iconOnScreen() const;

    qe::Weak<qe::Sprite> picture_;
    qe::Weak<qe::Node> m_pIconNode;
    float scale_ = kRestScale;
    int state_ = kSetUp;
    bool found_ = false;
    std::vector<IconData> list_;
    // The store page of the app whose picture is being fetched.
    std::string nextStoreUrl_;
};
