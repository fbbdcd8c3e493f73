#pragma once
// Intrusive reference counting with a pending release, as every engine object uses.
// An object starts with one reference; `autorelease()` hands that reference to the pool, which drops it at the
// end of the frame. Game code does not retain or release by hand: it holds a Ref<T> or a Weak<T> (Ref.h).

#include <cstdint>
#include <new>
#include <utility>

namespace qe {

class WeakFlag;

class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Gives the caller's reference to the pool: the object is released when the pool drains.
    Object* autorelease();
    int referenceCount() const { return refs_; }

    // Objects alive right now, of every class: the driver reports it and leak tests compare it.
    static int liveCount();

protected:
    Object();
    virtual ~Object();

private:
    friend class WeakFlag;
    int refs_ = 1;
    WeakFlag* weak_ = nullptr;
};

// The pool of pending releases. The director drains it once a frame, after drawing.
class AutoreleasePool
{
public:
    static void add(Object* object);
    static void drain();
    static bool contains(const Object* object);
};

// Two-phase creation, written once: allocate without throwing, run `init(args...)`, hand back with a pending
// release, or null when allocation or initialisation fails.
template <class T, class... Args> T* create(Args&&... args)
{
    T* object = new (std::nothrow) T();
    if (!object) {
        return nullptr;
    }
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace qe
