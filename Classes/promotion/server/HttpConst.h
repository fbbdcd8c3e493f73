#pragma once
// The promotion server's constants: addresses (build settings), request URLs, parsing of its JSON answers, and
// the stored flag "IsCanShowAd" that the platform side may read.

#include "server/IconData.h"
#include "server/ImgData.h"

#include <string>
#include <vector>

class HttpConst
{
public:
    static std::string studioName;
    // Base addresses: scheme, host and port. Empty (the default build) means no request leaves the machine.
    static std::string urlHead;
    static std::string birchUrlHead;
    static std::string birchImgHead;
    static std::string bundleIn_ANDROID;
    static std::string bundleIn_IOS;

    // Stands in for the build's addresses at run time; an empty one puts the build's back.
    static void setServerUrls(const std::string& promotionUrl, const std::string& pictureUrl);

    static int getPlatform() { return 32; }
    static std::string getBundleId() { return bundleIn_ANDROID; }
    static std::string getAllIconUrl();
    static std::string getListIconUrl();
    static std::string getFullImgUrl();
    static std::string getOneIconUrl();
    // 1 when the visible area is landscape or square, else -1.
    static int getIsDirect();

    static bool getIsCanShowAd();
    // Writes and flushes at once.
    static void setIsCanShowAd(bool can);

    // Appends the pieces of `text` between separators; an empty last piece is not appended.
    static void SplitString(const std::string& text, std::vector<std::string>& out, const std::string& separator);

    // Answers of the server. Whatever does not fit reads as missing: an empty list, a default record.
    static std::vector<IconData> dealListData(const std::string& body);
    static ImgData dealImgData(const std::string& body);
    static IconData dealOneIconData(const std::string& body);
};
