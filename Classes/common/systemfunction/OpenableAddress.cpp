/*
 * Decides by scheme, or by an exact match with one stored address, whether an address may be
 * opened.
 */
#include "systemfunction/OpenableAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

std::string& privacyPageSetting()
{
    // A local static is built on first use, so the setting does not depend on the order in which
    // files are initialised.
    static std::string address;
    return address;
}

} // namespace

bool isWebOrStoreAddress(const std::string& url)
{
    static constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    std::string start = url.substr(0, 10);
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return std::tolower(c); });
    // An address with a space or a control character is not one the opener should parse.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return clean &&
           std::any_of(schemes.begin(), schemes.end(), [&](std::string_view s) { return start.starts_with(s); });
}

void setPrivacyPage(std::string address)
{
    privacyPageSetting() = std::move(address);
}

const std::string& privacyPage()
{
    return privacyPageSetting();
}

bool isOpenableAddress(const std::string& url)
{
    // The empty test keeps an empty address from matching a privacy page that was never set.
    return isWebOrStoreAddress(url) || (!url.empty() && url == privacyPage());
}
