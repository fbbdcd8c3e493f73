#pragma once
// The view's multitouch switch: off, a screen sees one finger at a time.

class EventMotionCotrol
{
public:
    static void setMultTouch(bool on);
};
