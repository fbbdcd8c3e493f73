#pragma once
// The full-screen promotion as the promotion server describes it: one app and its landscape and portrait
// pictures (server paths).

#include <string>

struct ImgData
{
    int id = 0;
    std::string storeurl;
    int platform = 0;
    std::string studio;
    std::string bundleId;
    int netcross = 0;
    std::string hfilePath;
    std::string vfilePath;
};
