#pragma once
// A decoration screen: category names, an icon bar whose contents change with the chosen category and slide in
// from the edge, a marker behind the tapped icon, and a reset button that asks first. The screen that derives
// from it fills the categories, makes and places the icon bar and the marker, and says what an icon does.

#include "decorate/MyScollView.h"
#include "screens/BaseStepLayer.h"

#include <string>
#include <vector>

class BaseDecorationLayer : public BaseStepLayer
{
public:
    static constexpr float kSlide = 400;
    static constexpr float kSlideSeconds = 0.5f;
    static const std::string categorySound;

    virtual PVN::MyBaseAdapter* createAdapter(const std::string& category);
    // Rebuilds the icon bar for category `index`, pushed off its edge.
    virtual void creatIcon(size_t index);
    virtual std::vector<std::string> getIconPath(const std::string& category);
    // The icon bar starts sliding in / has been hidden.
    virtual void showEnd() {}
    virtual void hideEnd() {}
    // After the reset question was answered yes.
    virtual void reset() {}
    // An icon tap: the marker goes behind the icon, then `freeClick`.
    virtual void catagoreClick(PVN::EventSprite* item, size_t index, PVN::MyScollView* list);
    virtual void freeClick(PVN::EventSprite* item, size_t index, PVN::MyScollView* list) = 0;

    void touchEnd(qe::Widget* widget) override;
    void stopPrompt() override;
    void onEnterTransitionDidFinish() override;

    void showCatagore();
    void hideCatagore();
    // Hides the handles of every decoration below `node`.
    void hideUi(qe::Node* node);
    // Draws `node` alone into a picture of `size` and saves it under `name` in the writable folder.
    void saveImage(qe::Node* node, qe::Size size, const std::string& name);
    // Draws `node` (its own transform only) into an RGBA target of `size` and writes it to `path`.
    static bool renderToFile(qe::Node* node, qe::Size size, const std::string& path);

protected:
    ~BaseDecorationLayer() override = default;
    qe::Vec2 slideOffset() const;

    std::string showAnimation = "showIcon";
    std::string hideAnimation = "hideIcon";
    std::string resetButtonName = "btn_reset";
    std::string resetQuestion = "Are you sure you want to reset?";
    std::vector<std::string> categories;
    qe::Ref<PVN::MyScollView> iconList;
    std::string currentCategory;
    qe::Ref<qe::Node> selectionMarker;
};
