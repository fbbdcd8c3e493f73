#pragma once
// The frame of the screens where one item of a kind is chosen from a horizontal icon list: the board with the
// list, the ring on the chosen item, the top-bar buttons with their 0.3 s debounce and the reset popup. A screen
// gives its values (`PickerLook`) and says what a pick, "none", Next and a confirmed reset do to its dish.
//
//     class DecCronLayer : public DynClass<DecCronLayer, ItemPickerLayer> { ... };
//
// The promotion icon's shift on entering is the screen's: this layer cannot reach the promotion surfaces.

#include "recipe/SceneStepLayer.h"

#include "core/Ref.h"
#include "render/Sprite.h"
#include "ui/ListView.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qe {
class Button;
class FiniteTimeAction;
class Widget;
} // namespace qe

// What differs between the picker screens.
struct PickerLook
{
    // The board parks 110 points left of home and slides in with an elastic ease.
    bool boardSlides = true;
    float noneItemSide = 120;
    // The layout each item sits in; none takes the button's own size.
    std::optional<qe::Size> itemSize = qe::Size(120, 120);
    int firstNumber = 0;
    int count = 15;
    float buttonScale = 1;
    bool jumpToLeft = true;
    qe::Vec2 ringOffset{0, 0};
    // Items taller than their layout need a larger ring to show around them.
    float ringScale = 1;
    // Whether "btn_next" shows when a top-bar button has arrived.
    bool nextOnArrival = false;
};

class ItemPickerLayer : public SceneStepLayer
{
public:
    using Callback = std::function<void()>;

    static constexpr int kFingerZOrder = 100;
    static constexpr float kFirstEntryDelay = 0.3f;
    static constexpr float kButtonsFlight = 1.1f;
    static constexpr float kDebounce = 0.3f;
    static constexpr float kParkOffset = 110;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPulseScale = 0.8f;
    static constexpr float kPulseSeconds = 0.8f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightHeight = 350;
    static constexpr int kRingZOrder = -1;
    static const std::string noneItemPicture;
    static const std::string ringPicture;
    static const std::string landingParticles;
    static const std::string pickSound;
    static const std::string selectionEndSound;
    static const std::string landedSound;
    static const std::string resetSound;
    static const std::string resetQuestion;

    void onEnterTransitionDidFinish() override;

    // Brings in the dish, the board and the top-bar buttons.
    virtual void showUI();
    // Fills the list with a category's items and, where the board slides, slides it in.
    virtual void showDecBg(const std::string& category);
    // Empties the list and parks the board, hidden.
    virtual void hideDecBg();
    // The list's listener: the end of a selection picks the selected item.
    virtual void selectedItemEvent(qe::Widget* list, int eventType);
    // Rings item `a` of the current category and applies it.
    virtual void clickItemEvent(qe::Widget* list, int a);
    // The picture files of decoration n: the plain one if present, then the numbered ones while they exist.
    virtual std::vector<std::string> getDecorationPath(const std::string& category, int n);
    // A hint over the dish before placing; nothing unless a screen draws one.
    virtual void showTouchPrompt() {}
    void touchEnd(qe::Widget* widget) override;

    bool buttonsActive() const { return buttonsActive_; }
    const std::string& currentCategory() const { return category_; }

protected:
    // The scene file with its hint hand at z 100 and `hidden` made invisible, the board's home kept and the list's
    // listener set. False when the base fails.
    bool initPicker(const std::string& sceneFile, std::initializer_list<const char*> hidden, PickerLook look);

    qe::ListView* iconList() const { return list_; }
    // The share of its texels a list picture is held at: the items' scale in the frame's pixels, so that a large
    // picture shown small in the list takes the memory of what it shows (at most 1).
    float listPictureScale() const;
    // Presses reach the screen again (a screen whose props arrive after the board says so itself).
    void activateButtons() { buttonsActive_ = true; }
    // For screens whose categories list different counts or sizes: applies from the next `showDecBg`.
    void setLook(const PickerLook& look) { look_ = look; }
    void setCurrentCategory(const std::string& category) { category_ = category; }

    // The screen's own board entrance; it calls `boardArrived` once the board is in.
    virtual void enterBoard() = 0;
    // Buttons become active and the screen opens its list or its category buttons.
    void boardArrived();
    virtual void openList() {}
    // The picture of item number n of the current category.
    virtual std::string itemPicture(int n) const = 0;
    // A pick of item a >= 1, after the ring; "btn_next" shows afterwards.
    virtual void pickItem(int a) = 0;
    // The "none" item.
    virtual void pickNone() = 0;
    virtual void next() = 0;
    virtual void resetConfirmed() = 0;
    // A top-bar button other than Next and reset, after the debounce; nothing unless a screen answers it.
    virtual void otherButton(const std::string& name) {}
    // Whether "btn_next" shows when a top-bar button has arrived.
    virtual bool nextShownOnArrival() const { return look_.nextOnArrival; }
    // Whether Next marks the scene-file layer as changing.
    virtual bool nextLeavesScreen() const { return true; }

    // A copy of `picture` flies from list item a to the anchor point of `slot` while it runs `scaling`; on landing
    // the copy hides, the landing particles burst in "layout", a chime plays and `landed` runs.
    void flyCopy(qe::Sprite* copy, int a, qe::Node* slot, qe::FiniteTimeAction* scaling, Callback landed);

    // The two-button popup over the running scene; `answer` hears 0 for yes. Without a popup, the buttons are
    // active again at once.
    void askYesNo(const std::string& question, std::function<void(int)> answer);

    // Starts the endless pulse of "btn_next".
    void pulseNext(bool visible);

private:
    void enterTopBar();
    void topBarArrived();
    void appendItem(const std::string& picture, const std::string& name, qe::Size layout, float scale);
    qe::Button* itemButton(const std::string& picture, float scale) const;
    void ringItem(int a);
    void land(qe::Sprite* copy, qe::Vec2 at, Callback landed);
    void answerReset(int result);

    PickerLook look_;
    bool buttonsActive_ = false;
    std::string category_;
    qe::Ref<qe::ListView> list_;
    qe::Vec2 boardHome_{0, 0};
    qe::Ref<qe::Sprite> ring_;
};
