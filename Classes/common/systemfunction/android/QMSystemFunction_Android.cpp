// The facade on Android: what the platform side does, through the system-function manager; addresses through the
// launch activity's opener.

#include "systemfunction/QMSystemFunction.h"

#include "systemfunction/OpenableAddress.h"
#include "systemfunction/android/JavaStatic.h"
#include "systemfunction/android/JniLog.h"
#include "systemfunction/android/SystemFunctionManager_Android.h"

#include "core/Log.h"

#include <fmt/format.h>

namespace {

constexpr const char* kSourceFile = "QMSystemFunction_Android.cpp";

// Writes, for example, "QMSystemFunction_Android.cpp refreshDCIM" to the platform log.
void trace(const char* operation)
{
    jniLog(fmt::format("{} {}", kSourceFile, operation));
}

// Asked for anew on each call and not to be kept, because SystemFunctionManager::destroy deletes
// the instance. A call after that gets a fresh, unbound manager, which logs and answers its
// fallback.
SystemFunctionManager* manager()
{
    return SystemFunctionManager::getInstance();
}

} // namespace

void QMSystemFunction::sendEmail(const char* subject, const char* body)
{
    manager()->sendEmail(subject, body);
}

void QMSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* file)
{
    manager()->sendEmailAndFilePic(subject, body, file);
}

void QMSystemFunction::popAlertDialog(const char* text)
{
    manager()->popAlertDialog(text);
}

bool QMSystemFunction::checkNetworkAvailable()
{
    // True as well when the Java side cannot be asked, so true is no proof of a connection.
    return manager()->checkNetworkAvailable();
}

bool QMSystemFunction::isTablet()
{
    // Also true when the Java object is not bound or its method throws.
    return manager()->isTabletAvailable();
}

int QMSystemFunction::listAssetFiles(const std::string& folder)
{
    trace("listAssetFiles");
    // 0 may mean that the Java side could not be reached.
    return manager()->listAssetFiles(folder);
}

void QMSystemFunction::showMoreGame()
{
    manager()->showMoreGame();
}

void QMSystemFunction::cacheMoreGame()
{
    manager()->cacheMoreGame();
}

// The platform side shows its own privacy page and toasts.
void QMSystemFunction::showPrivacy() {}

void QMSystemFunction::makeToast(const char* text) {}

void QMSystemFunction::showNewsBlast(NewsBlastMode mode)
{
    trace("showNewsBlast");
    // The Java method takes no argument, so `mode` does not reach it.
    manager()->doNewsBlast();
}

void QMSystemFunction::refreshDCIM(const std::string& file)
{
    trace("refreshDCIM");
    manager()->refreshDCIM(file);
}

void QMSystemFunction::rateUs()
{
    manager()->rateUs();
}

void QMSystemFunction::rating()
{
    manager()->rating();
}

void QMSystemFunction::go2MarketDetail(std::string id)
{
    manager()->go2MarketDetail(id);
}

void QMSystemFunction::contactUs()
{
    manager()->contactUs();
}

float QMSystemFunction::densityScale()
{
    // 0 when the scale cannot be had; a caller that divides by it has to check.
    return manager()->densityScale();
}

void QMSystemFunction::openUrl(const std::string& url)
{
    // Checked before anything crosses to Java, so a refused address gets no further than the log.
    if (!isOpenableAddress(url)) {
        qe::log("Not opening \"{}\": only web and store addresses and the privacy page are opened", url);
        return;
    }
    // A static method, so this works without a bound system-function object. The result is
    // dropped, and the caller does not learn whether the page opened.
    callStaticWithText("com/common/android/LaunchActivity", "openURL", url);
}

std::string QMSystemFunction::getSDCardPath()
{
    return manager()->getSdCardPath();
}
