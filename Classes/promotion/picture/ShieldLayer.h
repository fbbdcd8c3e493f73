#pragma once
// A layer that claims and swallows every single touch it sees, so that nothing below it can be touched.

#include "core/Ref.h"
#include "scene/Layer.h"

namespace qe {
class EventListenerTouchOneByOne;
}

class ShieldLayer : public qe::Layer
{
public:
    static ShieldLayer* create();
    bool init();
    const char* className() const override { return "ShieldLayer"; }

protected:
    ShieldLayer() = default;
    ~ShieldLayer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    qe::Ref<qe::EventListenerTouchOneByOne> listener_;
};
