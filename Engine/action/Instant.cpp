/*
 * Gives one-shot node changes the shape of actions: the whole effect sits in update, which ignores
 * its progress argument, so each further call applies it again. The create functions build the
 * action, and clone and reverse go back through them, so they return new objects and leave this
 * one as it was. Nothing is recorded about the node beforehand, which is why only showing and
 * hiding have a true opposite.
 */
#include "action/Instant.h"

#include "core/Ref.h"
#include "scene/Node.h"

namespace qe {

Show* Show::create()
{
    return qe::create<Show>();
}
void Show::update(float)
{
    target_->setVisible(true);
}
Show* Show::clone() const
{
    return create();
}
// The result is a Hide, a sibling class and not a Show, hence the wider return type.
ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return qe::create<Hide>();
}
void Hide::update(float)
{
    target_->setVisible(false);
}
Hide* Hide::clone() const
{
    return create();
}
ActionInstant* Hide::reverse() const
{
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create()
{
    return qe::create<ToggleVisibility>();
}
void ToggleVisibility::update(float)
{
    target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}
ToggleVisibility* ToggleVisibility::reverse() const
{
    return create();
}

RemoveSelf* RemoveSelf::create()
{
    return qe::create<RemoveSelf>();
}
void RemoveSelf::update(float)
{
    target_->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const
{
    return create();
}
RemoveSelf* RemoveSelf::reverse() const
{
    return create();
}

Place* Place::create(Vec2 position)
{
    return qe::create<Place>(position);
}
bool Place::init(Vec2 position)
{
    position_ = position;
    return true;
}
void Place::update(float)
{
    target_->setPosition(position_);
}
Place* Place::clone() const
{
    return create(position_);
}
// The earlier position is not kept, so the reverse places the node at the same point.
Place* Place::reverse() const
{
    return create(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn)
{
    return qe::create<CallFunc>(std::move(fn));
}
bool CallFunc::init(std::function<void()> fn)
{
    fn_ = std::move(fn);
    return true;
}
void CallFunc::update(float)
{
    if (fn_) {
        // The call may end this action (or its node): keep the closure alive until it returns.
        Ref<CallFunc> keep = this;
        fn_();
    }
}
CallFunc* CallFunc::clone() const
{
    // Copies the function, so this action and the clone can both still call it.
    return create(fn_);
}
CallFunc* CallFunc::reverse() const
{
    return create(fn_);
}

} // namespace qe
