#pragma once
// What the four advert kinds share: their number, the five event callbacks, and the calls every kind passes to
// the platform side. Each kind is a singleton made on first use that lives for the whole run.

#include "ads/ADS_TYPE.h"

#include <functional>
#include <string>

// The events the platform side reports for a kind.
enum class AdEvent
{
    Loaded,
    LoadFailed,
    Clicked,
    Expanded,
    Collapsed,
};

class AdKind
{
public:
    virtual ~AdKind() = default;

    ADS_TYPE kind() const { return kind_; }

    // Asks the platform side to show the kind; its answer (the banner's callers ignore it).
    bool show();
    void preload();
    bool isAutoShow() const { return false; }
    // Accepted and ignored, as the platform side decides both.
    void setAutoShow(bool autoShow) {}
    void setDebugMode(bool debug) {}

    // An event from the platform side: the kind's callback for it, if set, then its delegate.
    void deliver(AdEvent event);

    std::function<void()> loadedCallback;
    std::function<void(std::string)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;

protected:
    explicit AdKind(ADS_TYPE kind) : kind_(kind) {}
    // The kind's delegate hears the event; kinds without one ignore it.
    virtual void tellDelegate(AdEvent event) {}

private:
    ADS_TYPE kind_;
};
