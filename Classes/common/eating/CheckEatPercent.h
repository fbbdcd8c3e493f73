#pragma once
// Measures how much of a set of nodes has been eaten: every interval it renders them together off screen,
// counts the visible pixels and reports the share gone since the first count. It runs while it is enabled and
// its owner is in the scene.

#include "eating/EatenShare.h"

#include "core/Ref.h"
#include "scene/Node.h"

#include <functional>
#include <vector>

namespace qe {
class Image;
} // namespace qe

class CheckEatPercent : public qe::Component
{
public:
    static CheckEatPercent* create() { return qe::create<CheckEatPercent>(); }
    bool init();

    // The measuring interval in seconds.
    virtual float getCheckPercent() const { return checkInterval_; }
    virtual void setCheckPercent(float seconds) { checkInterval_ = seconds; }
    virtual qe::Size getRenderSize() const { return renderSize_; }
    virtual void setRenderSize(qe::Size size) { renderSize_ = size; }
    // One measurement: the first takes the baseline, later ones report.
    virtual void checkSchedle(float dt = 0);

    // Appends the node (null is ignored).
    void addCheckNode(qe::Node* node);
    // An index outside the list is ignored.
    void deletNode(int index);
    void clearNodes();
    // The next measurement takes a new baseline.
    void reset() { share_.reset(); }
    static uint64_t calcute(const qe::Image& image) { return countVisiblePixels(image); }

    // On: measures every interval from now (when not yet scheduled); off: stops.
    void setEnabled(bool enabled) override;
    void onEnter() override;
    void onExit() override;

    // Receives the eaten share after each measurement but the baseline.
    std::function<void(float)> percentCallback;

protected:
    CheckEatPercent() = default;
    ~CheckEatPercent() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void scheduleCheck();
    void unscheduleCheck();

    float checkInterval_ = 2.0f;
    qe::Size renderSize_;
    std::vector<qe::Ref<qe::Node>> checkNodes_;
    EatenShare share_;
    PixelCounter counter_;
};
