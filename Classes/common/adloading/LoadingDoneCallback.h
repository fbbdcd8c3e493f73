#pragma once
// The slot of the interlude's pending completion. Each assignment is numbered, so that a cover can tell whether
// what the slot holds is still the completion it was put up for, or a later one it must leave alone.

#include <functional>
#include <utility>

class LoadingDoneCallback
{
public:
    LoadingDoneCallback() = default;
    LoadingDoneCallback(const LoadingDoneCallback&) = delete;
    LoadingDoneCallback& operator=(const LoadingDoneCallback&) = delete;

    LoadingDoneCallback& operator=(std::function<void()> done)
    {
        done_ = std::move(done);
        ++serial_;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(done_); }
    void operator()() const { done_(); }

    // Empties the slot and hands back what it held.
    std::function<void()> take()
    {
        std::function<void()> done = std::move(done_);
        *this = nullptr;
        return done;
    }
    // The number of the latest assignment.
    unsigned serial() const { return serial_; }

private:
    std::function<void()> done_;
    unsigned serial_ = 0;
};
