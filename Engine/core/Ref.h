#pragma once
// Owning and weak handles for Object.
// Ref<T> keeps its object alive. Weak<T> does not, and reads as null once the object is gone; whatever may outlive
// a node (a singleton, a request's callback) holds one of those.

#include "core/Object.h"

#include <cstddef>
#include <functional>

namespace qe {

template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) { retainIt(); }
    Ref(const Ref& other) : object_(other.object_) { retainIt(); }
    Ref(Ref&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <class U> Ref(const Ref<U>& other) : object_(other.get()) { retainIt(); }
    ~Ref() { releaseIt(); }

    Ref& operator=(const Ref& other)
    {
        reset(other.object_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            releaseIt();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* object)
    {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr)
    {
        if (object) {
            object->retain();
        }
        releaseIt();
        object_ = object;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    void retainIt()
    {
        if (object_) {
            object_->retain();
        }
    }
    void releaseIt()
    {
        if (object_) {
            object_->release();
        }
    }
    T* object_ = nullptr;
};

// Shared by an object and the weak handles to it; outlives the object while handles remain.
class WeakFlag
{
public:
    static WeakFlag* of(Object* object);
    void acquire() { ++handles_; }
    void drop();
    bool alive() const { return alive_; }
    // Called by the object's destructor.
    void objectGone();

private:
    int handles_ = 1; // the object's own
    bool alive_ = true;
};

template <class T> class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) { assign(object); }
    Weak(const Weak& other) : object_(other.object_), flag_(other.flag_) { acquireIt(); }
    Weak(Weak&& other) noexcept : object_(other.object_), flag_(other.flag_)
    {
        other.object_ = nullptr;
        other.flag_ = nullptr;
    }
    ~Weak() { dropIt(); }

    Weak& operator=(const Weak& other)
    {
        if (this != &other) {
            dropIt();
            object_ = other.object_;
            flag_ = other.flag_;
            acquireIt();
        }
        return *this;
    }
    Weak& operator=(T* object)
    {
        dropIt();
        assign(object);
        return *this;
    }

    // The object, or null once it has been destroyed.
    T* get() const { return flag_ && flag_->alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    void assign(T* object)
    {
        object_ = object;
        flag_ = object ? WeakFlag::of(object) : nullptr;
        acquireIt();
    }
    void acquireIt()
    {
        if (flag_) {
            flag_->acquire();
        }
    }
    void dropIt()
    {
        if (flag_) {
            flag_->drop();
        }
        flag_ = nullptr;
        object_ = nullptr;
    }
    T* object_ = nullptr;
    WeakFlag* flag_ = nullptr;
};

} // namespace qe
