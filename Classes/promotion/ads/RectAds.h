#pragma once
// The rectangle advert (kind 16). The game does not use it; its events are not forwarded.

#include "ads/AdKind.h"

class RectAds : public AdKind
{
public:
    static RectAds* getInstance();

    void remove() {}
    void setVisible(bool visible);

private:
    RectAds() : AdKind(ADS_TYPE::Rect) {}
};
