#pragma once
// One promoted app as the promotion server lists it; members are named after the JSON keys.

#include <string>

struct IconData
{
    int id = 0;
    std::string appname;
    std::string appinfo;
    std::string storeurl;
    std::string moregameicon;
    int platform = 0;
    std::string studio;
    std::string bundleId;
    // Never set by the game.
    bool selected = false;
};
