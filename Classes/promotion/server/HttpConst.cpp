/*
 * Holds the server addresses and builds from them the request URLs, which differ only in their
 * path. The addresses start from the build's settings and can be replaced at run time; later
 * requests then use the new ones. Also kept here are the orientation test, the stored ad flag and
 * the string splitter that picture paths go through.
 */
#include "server/HttpConst.h"

#include "scene/Director.h"
#include "storage/UserDefault.h"

#include <fmt/format.h>

namespace {

// The build's settings (see settings.cmake); empty unless the build was given them.
const std::string kBuildPromotionUrl = QUILLABY_PROMOTION_URL;
const std::string kBuildPictureUrl = QUILLABY_PICTURE_URL;
const char* const kCanShowAdKey = "IsCanShowAd";

// The values are inserted unescaped. A path "/p" gives the base address followed by
// "/p?studioName=BWK&&platform=32&&bundleId=" and the bundle id.
std::string requestUrl(const char* path)
{
    return fmt::format("{}{}?studioName={}&&platform={}&&bundleId={}", HttpConst::urlHead, path, HttpConst::studioName,
                       HttpConst::getPlatform(), HttpConst::getBundleId());
}

} // namespace

std::string HttpConst::studioName = "BWK";
// Statics of one source file are initialised in order of definition, so the build strings must
// stay above these copies.
std::string HttpConst::urlHead = kBuildPromotionUrl;
std::string HttpConst::birchUrlHead = kBuildPictureUrl;
std::string HttpConst::birchImgHead = kBuildPictureUrl;
std::string HttpConst::bundleIn_ANDROID = QUILLABY_APP_ID;
std::string HttpConst::bundleIn_IOS;

void HttpConst::setServerUrls(const std::string& promotionUrl, const std::string& pictureUrl)
{
    // Each address is decided by itself: an empty picture address resets both picture bases and
    // leaves a given promotion address in force.
    urlHead = promotionUrl.empty() ? kBuildPromotionUrl : promotionUrl;
    birchUrlHead = pictureUrl.empty() ? kBuildPictureUrl : pictureUrl;
    birchImgHead = birchUrlHead;
}

std::string HttpConst::getAllIconUrl()
{
    return requestUrl("/project/getNewListAllIcon");
}

std::string HttpConst::getListIconUrl()
{
    return requestUrl("/project/getNewListIcon");
}

std::string HttpConst::getFullImgUrl()
{
    return requestUrl("/project/getNewFullImg");
}

std::string HttpConst::getOneIconUrl()
{
    return requestUrl("/project/getNewOneIcon");
}

int HttpConst::getIsDirect()
{
    qe::Size visible = qe::Director::getInstance()->visibleSize();
    return visible.height <= visible.width ? 1 : -1;
}

bool HttpConst::getIsCanShowAd()
{
    // A flag that was never stored reads as true.
    return qe::UserDefault::getInstance()->getBoolForKey(kCanShowAdKey, true);
}

void HttpConst::setIsCanShowAd(bool can)
{
    qe::UserDefault::getInstance()->setBoolForKey(kCanShowAdKey, can);
    qe::UserDefault::getInstance()->flush();
}

void HttpConst::SplitString(const std::string& text, std::vector<std::string>& out, const std::string& separator)
{
    size_t from = 0;
    // An empty separator would be found at the same position forever, so the text is then taken as
    // one piece. With "/", "/a//b" gives "", "a", "" and "b", while "a/b/" gives just "a" and "b".
    // Pieces already in the output stay.
    if (!separator.empty()) {
        for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
            out.push_back(text.substr(from, at - from));
            from = at + separator.size();
        }
    }
    if (from < text.size()) {
        out.push_back(text.substr(from));
    }
}
