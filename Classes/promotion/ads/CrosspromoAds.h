#pragma once
// The cross-promotion advert (kind 2). The game does not use it; its events are not forwarded.

#include "ads/AdKind.h"

class CrosspromoAds : public AdKind
{
public:
    static CrosspromoAds* getInstance();

    bool isPreloaded();

private:
    CrosspromoAds() : AdKind(ADS_TYPE::Crosspromo) {}
};
