/*
 * Sets all three places equal at first, so a new touch has zero delta.
 */
#include "input/Touch.h"

namespace qe {

bool Touch::init(int id, Vec2 location)
{
    id_ = id;
    location_ = previous_ = start_ = location;
    return true;
}

void Touch::moveTo(Vec2 location)
{
    previous_ = location_;
    location_ = location;
}

} // namespace qe
