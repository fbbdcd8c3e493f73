#pragma once
// Food pictures eaten bite by bite: a touch that begins on a picture bites it where the touch ends. The bite
// cuts the picture away through an inverted clip, and a darker copy under it shows through a ring round the
// bite (the copy's clip is cut by smaller bites). It can measure its own eaten share every 2 s.
//
//     EatSprite* food = EatSprite::create();
//     picture->setPosition(at);
//     food->addSprite(picture);
//     food->CloneSprite();   // the darker copies

#include "eating/BiteMask.h"
#include "eating/EatenShare.h"

#include "core/Ref.h"
#include "input/EventListenerTouch.h"
#include "render/ClippingNode.h"
#include "render/Sprite.h"
#include "scene/Layer.h"
#include "scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {
class Image;
class Touch;
class Event;
} // namespace qe

class EatSprite : public qe::Node
{
public:
    static EatSprite* create() { return qe::create<EatSprite>(); }
    bool init();
    const char* className() const override { return "EatSprite"; }

    // Adds a food picture (placed by the caller) to the eaten pictures.
    virtual void addSprite(qe::Sprite* sprite);
    // Darkens the picture and adds it under the food; null is ignored.
    virtual void addDownSprite(qe::Sprite* sprite);
    // Renders itself and counts what is left; the first count is the baseline.
    virtual void checkEatStatus(float dt = 0);
    // Takes every bite back, stops the scheduled calls, forgets the counts and measures again if it should.
    virtual void reset();
    virtual bool getEnable() const { return enable; }
    virtual void setEnable(bool on) { enable = on; }
    virtual bool getCheckEnable() const { return checkEnable; }
    virtual void setCheckEnable(bool on) { checkEnable = on; }
    virtual void onTouchEnded(qe::Touch* touch, qe::Event* event);
    virtual bool onTouchBegin(qe::Touch* touch, qe::Event* event);

    // A darker copy of every food picture, under it.
    void CloneSprite();
    // 1 - remaining / baseline; 0 until there is a count after the baseline.
    float getEatPercentage() const { return share_.share(); }
    // Six bites over the largest picture, half a second apart.
    void autoEatSelf();
    static uint64_t calcute(const qe::Image& image) { return countVisiblePixels(image); }

    qe::Layer* getMaksLayer() const { return maskLayer_.get(); }
    qe::Layer* getDownMaskLayer() const { return downMaskLayer_.get(); }
    void setBitePicture(const std::string& file) { bitePicture_ = file; }
    void setBiteParticles(const std::string& file) { biteParticles_ = file; }
    void setBiteSound(const std::string& file) { biteSound_ = file; }
    const std::vector<qe::Ref<qe::Sprite>>& sprites() const { return sprites_; }

    // Bakes new bites before the clips draw.
    void visit(qe::Renderer& renderer, const qe::Mat4& parentTransform, bool parentDirty) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Receives the eaten share after each measurement.
    std::function<void(float)> eatCallback;
    // Receives the world location where a bite begins.
    std::function<void(qe::Vec2)> touchCallback;

protected:
    EatSprite() = default;
    ~EatSprite() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    // An inverted clip cut by the bites of `mask`, at z.
    qe::ClippingNode* addClip(BiteMask* mask, int z);
    void startParticles(qe::Vec2 inParent, bool anchoredAtCorner);
    void bite(qe::Vec2 at, float scale, float downScale, bool anchoredAtCorner);
    void scheduleCheck();

    bool enable = true;
    bool checkEnable = true;
    std::string bitePicture_ = "eat.png";
    std::string biteParticles_ = "biting.plist";
    std::string biteSound_ = "eat.mp3";
    qe::Ref<qe::ClippingNode> upperClip_;
    qe::Ref<BiteMask> maskLayer_;
    qe::Ref<qe::ClippingNode> lowerClip_;
    qe::Ref<BiteMask> downMaskLayer_;
    std::vector<qe::Ref<qe::Sprite>> sprites_;
    EatenShare share_;
    PixelCounter counter_;
    qe::Ref<qe::EventListenerTouchOneByOne> touchListener_;
};
