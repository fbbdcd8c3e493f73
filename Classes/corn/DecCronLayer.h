#pragma once
// The corn decoration screen: a tap on the colander pours the drained corn onto the plate; then the child places
// candies by tapping and scatters sprinkles with the brush, from two categories of fifteen. Next draws the plate
// to "cron.png" in the writable folder for the lunch box.

#include "recipe/ItemPickerLayer.h"

#include "components/TouchNodeComponent.h"
#include "core/Ref.h"
#include "render/Sprite.h"

#include <string>
#include <vector>

class DecCronLayer : public DynClass<DecCronLayer, ItemPickerLayer>
{
public:
    static constexpr const char* kSceneFile = "DecCronLayer.stg";
    static constexpr const char* kPicture = "cron.png";
    static constexpr const char* kSprinkleName = "sprinkle_dec";
    static constexpr const char* kCandyName = "candy";
    static constexpr float kSprinkleMaxScale = 0.6f;
    static constexpr float kSprinkleMinScale = 0.2f;

    bool init();
    void onEnterTransitionDidFinish() override;
    // Plate and colander come in.
    void pourSoup();
    // The colander can be tapped to pour the corn.
    void colanderAction();
    void showTouchPrompt() override;
    const char* className() const override { return "DecCronLayer"; }

    // The node drawn to the picture: the plate with the corn and every decoration on it.
    qe::Node* plateArea() const { return plate; }

private:
    void plateArrived();
    void colanderArrived();
    void pour();
    void pourAgain();
    void colanderLeaves();
    void enterBoard() override;
    void boardIn();
    void toggleCategory(qe::Node* button);
    std::string itemPicture(int n) const override;
    void pickItem(int a) override;
    void pickNone() override;
    void useCandy(int item);
    void useSprinkle(int item);
    void placeCandy(const std::string& picture, qe::Vec2 world);
    void next() override;
    void resetConfirmed() override;
    // Home and more, when no game-wide handler has taken them.
    void otherButton(const std::string& name) override;
    void answerStartOver(int result);
    void savePicture();
    void disableBrushes();
    void hidePieces(const std::string& name);

    std::vector<qe::Ref<TouchNodeComponent>> categoryTaps;
    std::vector<qe::Ref<qe::Node>> categoryButtons;
    qe::Ref<qe::Node> plate;
    qe::Ref<qe::Sprite> colanderCorn;
};
