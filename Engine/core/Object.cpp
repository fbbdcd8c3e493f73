/*
 * Implements the counting behind Object: the live total, the list of pending releases and the flag
 * that tells weak handles their object is gone. The count and the list are plain shared state
 * without locking, so objects belong on one thread.
 */
#include "core/Object.h"

#include "core/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace qe {

namespace {
int liveObjects = 0;

std::vector<Object*>& pending()
{
    static std::vector<Object*> objects;
    return objects;
}
} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
    if (weak_) {
        weak_->objectGone();
    }
}

void Object::retain()
{
    assert(refs_ > 0);
    ++refs_;
}

void Object::release()
{
    assert(refs_ > 0);
    if (--refs_ == 0) {
        delete this;
    }
}

Object* Object::autorelease()
{
    AutoreleasePool::add(this);
    return this;
}

int Object::liveCount()
{
    return liveObjects;
}

void AutoreleasePool::add(Object* object)
{
    pending().push_back(object);
}

void AutoreleasePool::drain()
{
    // Releasing may free objects whose destructors autorelease others: drain until nothing is left.
    while (!pending().empty()) {
        // Swapping the list out first matters: an autorelease during the loop appends to
        // pending(), which could reallocate a vector being iterated.
        std::vector<Object*> batch;
        batch.swap(pending());
        for (Object* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Object* object)
{
    const auto& objects = pending();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

WeakFlag* WeakFlag::of(Object* object)
{
    if (!object->weak_) {
        object->weak_ = new WeakFlag();
    }
    return object->weak_;
}

void WeakFlag::drop()
{
    if (--handles_ == 0) {
        delete this;
    }
}

void WeakFlag::objectGone()
{
    // Marks the flag dead before giving up the object's own handle; remaining weak handles keep
    // the flag itself allocated.
    alive_ = false;
    drop();
}

} // namespace qe
