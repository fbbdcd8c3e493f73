/*
 * Turns a path index into a new picture, throwing std::out_of_range past the last path.
 */
#include "decorate/MyBaseAdapter.h"

#include "decorate/EventSprite.h"

namespace PVN {

EventSprite* MyBaseAdapter::getItem(size_t index)
{
    return EventSprite::create(paths.at(index));
}

} // namespace PVN
