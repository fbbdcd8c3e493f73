#pragma once
// Step 5, decorating: category boxes choose what the icon bar offers; a tapped icon flies a decoration onto the
// dish, where it is moved, turned and scaled with one or two fingers, or chooses the drink. Next draws the
// decorations into "fileImage.png" for the packing screen; back scoops again; reset starts the screen afresh.

#include "decorate/BaseDecorationLayer.h"
#include "decorate/CheckBoxListView.h"

namespace qe {
class CheckBox;
}

class meltbakeDecorationLayer : public DynClass<meltbakeDecorationLayer, BaseDecorationLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/DecorationLayer.stg";
    static constexpr const char* kDishPicture = "fileImage.png";
    // The categories the intro shows; the third is left out of the row of boxes.
    static constexpr size_t kShownCategories = 2;

    bool init();
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    PVN::MyBaseAdapter* createAdapter(const std::string& category) override;
    std::vector<std::string> getIconPath(const std::string& category) override;
    void freeClick(PVN::EventSprite* icon, size_t index, PVN::MyScollView* list) override;
    void reset() override;
    void stopPrompt() override;
    void touchEnd(qe::Widget* widget) override;

    // A category box was chosen.
    void select(qe::CheckBox* box, size_t index);
    void unSelect(qe::CheckBox* box, size_t index);
    void addParicle(qe::Vec2 position);
    void showTouchPrompt();
    const char* className() const override { return "meltbakeDecorationLayer"; }

private:
    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    std::vector<qe::Node*> boxes() const;
    // The icons and decorations of the categories a child can open, decoded ahead so that opening a category or
    // placing a decoration decodes no picture in that frame.
    void decodeShownCategories() const;
    void introduce();
    void bringButtons();
    void popBoxes();
    void enableCategory(const std::string& category);
    void removeAll(const std::string& category);
    void placeDecoration(PVN::EventSprite* icon, int k);
    void landDecoration(qe::Node* decoration);
    void chooseDrink(PVN::EventSprite* icon, int k);
    void drinkLanded(qe::Node* flying, const std::vector<std::string>& paths);
    void saveDish();
    void next();

    qe::Ref<qe::Node> eatContainer;
    bool intro = true;
    CheckBoxListView categoryBoxes;
};
