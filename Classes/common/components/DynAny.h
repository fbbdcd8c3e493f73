#pragma once
// A copyable value of any type: the payload of a component event (a point, a vector, an index or a number).
// Reading it is checked: asking for another type than the one held, or reading an empty one, never
// reinterprets memory; it gives null or the fallback and logs a line.

#include "core/Log.h"

#include <memory>
#include <typeinfo>

class DynAny
{
public:
    // What a DynAny points at: one value of some type.
    class placeholder
    {
    public:
        virtual ~placeholder() = default;
        virtual const std::type_info& type() const = 0;
        virtual placeholder* cloneObj() const = 0;
    };

    template <class T> class holder : public placeholder
    {
    public:
        explicit holder(const T& value) : held(value) {}
        const std::type_info& type() const override { return typeid(T); }
        placeholder* cloneObj() const override { return new holder(held); }
        T held;
    };

    DynAny() = default;
    template <class T> DynAny(const T& value) : content_(new holder<T>(value)) {}
    DynAny(const DynAny& other) : content_(other.content_ ? other.content_->cloneObj() : nullptr) {}
    DynAny(DynAny&& other) noexcept = default;
    DynAny& operator=(DynAny other) noexcept
    {
        content_.swap(other.content_);
        return *this;
    }

    bool empty() const { return !content_; }
    // The held value's type; void for an empty one.
    const std::type_info& type() const { return content_ ? content_->type() : typeid(void); }
    template <class T> bool is() const { return content_ && content_->type() == typeid(T); }

    // The held value, or null when it is empty or of another type.
    template <class T> const T* get() const
    {
        return is<T>() ? &static_cast<const holder<T>*>(content_.get())->held : nullptr;
    }

    // The held value, or `fallback` (with a log line) when it is empty or of another type.
    template <class T> T value(const T& fallback = T{}) const
    {
        if (const T* held = get<T>()) {
            return *held;
        }
        qe::log("event payload read as {} but holds {}", typeid(T).name(), type().name());
        return fallback;
    }

private:
    std::unique_ptr<placeholder> content_;
};
