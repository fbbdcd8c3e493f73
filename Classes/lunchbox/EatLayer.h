#pragma once
// The last screen of a lunch: the chosen box flies in closed with the four dishes inside; a tap opens it, the
// child bites the foods away and drinks the milk by holding the glass. Once more than 0.89 of the food is gone,
// Next and "eat again" come. The camera puts a photo of the meal into the album popup.
//
// The corn is eaten from "eatCorn.png", a picture of the corn slot drawn when the screen is made.

#include "recipe/SceneStepLayer.h"

#include "eating/CheckEatPercent.h"
#include "eating/EatSprite.h"

#include "core/Ref.h"
#include "render/RenderTexture.h"

#include <string>
#include <vector>

class ZRComponent;

namespace qe {
class Touch;
}

class EatLayer : public SceneStepLayer
{
public:
    static constexpr const char* kSceneFile = "EatLayer.stg";
    static constexpr const char* kCornPicture = "eatCorn.png";
    static constexpr int kFingerZOrder = 1000;
    static constexpr float kCheckSeconds = 0.8f;
    static constexpr float kRenderSide = 600;
    static constexpr float kEatenShare = 0.89f;

    static EatLayer* create() { return qe::create<EatLayer>(); }
    bool init();
    void onEnterTransitionDidFinish() override;
    // The box flies in closed; a tap opens it.
    void showFood();
    // The box opens: the foods become eating sprites and the milk drinkable.
    void initFood();
    void checkEatUpdate(float dt);
    // Next and "eat again" come, once.
    void checkEnd();
    // The photo of the meal, without the buttons, in the album popup.
    void saveAbumle();
    void touchEnd(qe::Widget* widget) override;

    // Offered, not called in play: hearts rise over the screen; every 8th call says "tasty" or "yummy".
    void showHeart();
    void playVoice();
    void caculteEat(float dt);

    const std::vector<qe::Ref<EatSprite>>& foods() const { return eatSprites; }
    const char* className() const override { return "EatLayer"; }

protected:
    EatLayer() = default;
    ~EatLayer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void drawCornPicture();
    void buttonsArrived();
    void boxArrived();
    void openBox(ZRComponent* tap);
    void serveMilk();
    void startDrinking();
    void stopDrinking();
    // A food picture eaten in place of its scene node, which hides.
    void serve(qe::Sprite* picture, qe::Node* from, bool hideFrom = true);
    void serveFoods();
    qe::Sprite* cornToEat();
    void listenForBites();
    bool touchBegan(qe::Touch* touch);
    void showSign();
    void firstTouchEnded(ZRComponent* tap);
    void shareMeasured(float share);

    qe::Ref<CheckEatPercent> checker;
    std::vector<qe::Ref<EatSprite>> eatSprites;
    // The corn slot as drawn when the screen was made, for when its file cannot be read back.
    qe::Ref<qe::RenderTexture> cornDrawing;
    bool ended = false;
    bool boxOpened = false;
    bool measuring = false;
    bool eatCounting = true;
    int touchCount = 1;
    int voiceCalls = 0;
    qe::Vec2 eatAgainPosition{0, 0};
};
