#pragma once
// Cross-fades its owner through a list of pictures, one every delay-per-unit seconds of started time:
// "FrameChange" with the index of each new picture, "FrameChangeeEnd" once the owner shows the last one itself.
// A picture that cannot be loaded is left out of the list.

#include "components/ZRComponent.h"

#include "render/Sprite.h"

#include <string>
#include <vector>

class TimerChangeComponent : public DynClass<TimerChangeComponent, ZRComponent>
{
public:
    virtual float getDelayPerUnit() const { return delayPerUnit_; }
    virtual void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // Puts the pictures on the owner, centred and hidden.
    void onAdd() override;

    // Runs or resumes the changes; nothing once the last picture is shown.
    void start();
    // Holds the present picture.
    void stop();
    void setFrameFile(const std::vector<std::string>& paths);
    void changeUpdate(float dt);

private:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr uint8_t kFadeFrom = 100;
    static constexpr int kPictureZ = 1;
    static constexpr const char* kPictureName = "changing";

    void placeOnOwner(qe::Sprite* picture);
    void fadeOutOwner();
    void fadeIn(qe::Sprite* picture);
    void endCheck();

    float delayPerUnit_ = 2.3f;
    std::vector<qe::Ref<qe::Sprite>> pictures_;
    int index_ = -1;
};
