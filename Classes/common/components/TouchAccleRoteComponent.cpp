/*
 * Builds its own tap component in init() and lets that tap's touch end event finish the turn at
 * once.
 */
#include "components/TouchAccleRoteComponent.h"

#include "components/TouchNodeComponent.h"

namespace {
const ClassRegistration<TouchAccleRoteComponent> registration{"TouchAccleRoteComponent"};
} // namespace

bool TouchAccleRoteComponent::init()
{
    if (!AccleRoteComponent::init()) {
        return false;
    }
    TouchNodeComponent* tap = TouchNodeComponent::create();
    if (!tap) {
        return false;
    }
    tap->setSwallowTouches(false);
    // The tap belongs to this component, but may outlive it on the owner.
    qe::Weak<TouchAccleRoteComponent> self(this);
    tap->addListners(ComponentTouchEnd, [self](ZRComponent* from, OperateListner*) {
        if (TouchAccleRoteComponent* tilt = self.get()) {
            tilt->tapToEnd(from);
        }
    });
    addComponent(tap);
    return true;
}

void TouchAccleRoteComponent::tapToEnd(ZRComponent* tap)
{
    // The tap goes off before the event is sent, so handlers run with the shortcut already spent.
    tap->setEnabled(false);
    if (owner()) {
        owner()->setRotation(getEndRote());
    }
    // Sent even without an owner, and before this component switches itself off.
    dispatcherEvent(ACCLE_ROTE_END);
    setEnabled(false);
}
