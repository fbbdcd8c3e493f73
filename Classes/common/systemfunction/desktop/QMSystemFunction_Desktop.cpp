// The desktop's platform side: store pages and web pages through the desktop's opener, mail through its mail
// helper, pictures in the user's pictures folder. Every call is reported first; a listening host (the driver)
// takes the place of the real opening and mailing.

#include "systemfunction/QMSystemFunction.h"

#include "systemfunction/OpenableAddress.h"
#include "systemfunction/desktop/DesktopPlatform.h"

#include "core/Log.h"
#include "storage/FileUtils.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace {

// The game's and its maker's entries in the store.
constexpr const char* kStoreId = "com.quillaby.fare";
constexpr const char* kMakerPage = "market://search?q=pub:Quillaby";
constexpr const char* kStorePage = "market://details?id=";

void openAddress(const std::string& address)
{
    DesktopPlatform::launch({"xdg-open", address});
}

// Mail with the desktop's mail helper; an empty attachment attaches nothing.
void composeMail(const std::string& subject, const std::string& body, const std::string& attachment)
{
    std::vector<std::string> argv{"xdg-email", "--subject", subject, "--body", body};
    if (!attachment.empty()) {
        argv.insert(argv.end(), {"--attach", attachment});
    }
    DesktopPlatform::launch(argv);
}

std::string text(const char* value)
{
    return value ? value : "";
}

} // namespace

void QMSystemFunction::sendEmail(const char* subject, const char* body)
{
    if (!DesktopPlatform::report("sendMailByIntent", {text(subject), text(body)})) {
        composeMail(text(subject), text(body), "");
    }
}

void QMSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* file)
{
    if (!DesktopPlatform::report("sendEmailAndFilePic", {text(subject), text(body), text(file)})) {
        composeMail(text(subject), text(body), text(file));
    }
}

void QMSystemFunction::popAlertDialog(const char* message)
{
    if (!DesktopPlatform::report("popAlertDialog", {text(message)})) {
        qe::log("Alert: {}", text(message));
    }
}

void QMSystemFunction::makeToast(const char* message)
{
    if (!DesktopPlatform::report("makeToast", {text(message)})) {
        qe::log("Toast: {}", text(message));
    }
}

bool QMSystemFunction::checkNetworkAvailable()
{
    DesktopPlatform::report("checkNetworkAvailable");
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true;
    }
    bool connected = false;
    for (ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        connected = connected || (up && !(entry->ifa_flags & IFF_LOOPBACK) && entry->ifa_addr);
    }
    freeifaddrs(interfaces);
    return connected;
}

bool QMSystemFunction::isTablet()
{
    // A desktop screen has a tablet's room.
    DesktopPlatform::report("isTabletAvailable");
    return true;
}

int QMSystemFunction::listAssetFiles(const std::string& folder)
{
    DesktopPlatform::report("listAssetFiles", {folder});
    qe::FileUtils* files = qe::FileUtils::getInstance();
    return static_cast<int>(files->listFiles(files->resourceRoot() + folder).size());
}

void QMSystemFunction::showMoreGame()
{
    if (!DesktopPlatform::report("showMoreGame")) {
        openAddress(kMakerPage);
    }
}

void QMSystemFunction::cacheMoreGame()
{
    // The desktop opens the page when asked; there is nothing to fetch ahead.
    DesktopPlatform::report("cacheMoreGame");
}

void QMSystemFunction::showPrivacy()
{
    const std::string& page = privacyPage();
    if (!DesktopPlatform::report("showPrivacy", {page}) && !page.empty()) {
        openAddress(page);
    }
}

void QMSystemFunction::showNewsBlast(NewsBlastMode mode)
{
    // The mode does not reach the platform side.
    DesktopPlatform::report("newsBlast");
}

void QMSystemFunction::refreshDCIM(const std::string& file)
{
    // Desktop galleries watch the pictures folder themselves.
    DesktopPlatform::report("refreshDCIM", {file});
}

void QMSystemFunction::rateUs()
{
    rating();
}

void QMSystemFunction::rating()
{
    if (!DesktopPlatform::report("rating")) {
        openAddress(std::string(kStorePage) + kStoreId);
    }
}

void QMSystemFunction::go2MarketDetail(std::string id)
{
    if (!DesktopPlatform::report("go2MarketDetail", {id})) {
        openUrl(kStorePage + id);
    }
}

void QMSystemFunction::contactUs()
{
    if (!DesktopPlatform::report("contactUs")) {
        DesktopPlatform::launch({"xdg-email", "--subject", kStoreId});
    }
}

float QMSystemFunction::densityScale()
{
    DesktopPlatform::report("densityScale");
    return 1.0f;
}

void QMSystemFunction::openUrl(const std::string& url)
{
    if (!isOpenableAddress(url)) {
        qe::log("Not opening \"{}\": only web and store addresses and the privacy page are opened", url);
        return;
    }
    if (!DesktopPlatform::report("openUrl", {url})) {
        openAddress(url);
    }
}

std::string QMSystemFunction::getSDCardPath()
{
    std::string root = DesktopPlatform::storageRoot();
    DesktopPlatform::report("getSdCardPath");
    return root;
}
