#pragma once
// The advert kinds, by the numbers the platform side's advert service sends and receives.

enum class ADS_TYPE : int
{
    Crosspromo = 2,
    Interstitial = 4,
    Banner = 8,
    Rect = 16,
};

// The banner's placement, passed to the platform side unchanged.
using LAYOUT_TYPE = int;
