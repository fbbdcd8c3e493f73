/*
 * Sends one advert kind's requests to the platform bridge under its number, and hands the events
 * that come back to the matching callback and then to the subclass through `tellDelegate`.
 */
#include "ads/AdKind.h"

#include "ads/AdsManagerJni.h"

bool AdKind::show()
{
    return AdsManagerJni::instance()->showAds(static_cast<int>(kind_));
}

void AdKind::preload()
{
    AdsManagerJni::instance()->preLoadAds(static_cast<int>(kind_));
}

void AdKind::deliver(AdEvent event)
{
    // An unset std::function throws when called, hence the test before each call.
    switch (event) {
    case AdEvent::Loaded:
        if (loadedCallback) {
            loadedCallback();
        }
        break;
    case AdEvent::LoadFailed:
        // The platform side tells no reason.
        if (loadFailedCallback) {
            loadFailedCallback("");
        }
        break;
    case AdEvent::Clicked:
        if (clickedCallback) {
            clickedCallback();
        }
        break;
    case AdEvent::Expanded:
        if (expandedCallback) {
            expandedCallback();
        }
        break;
    case AdEvent::Collapsed:
        if (collapsedCallback) {
            collapsedCallback();
        }
        break;
    }
    // Runs even when no callback is set, so a delegate hears the event either way.
    tellDelegate(event);
}
