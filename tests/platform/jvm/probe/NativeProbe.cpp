// The Java test's way into the game's side of the bridge: it calls the facade, the permission chain and the ad
// service as the game does, and records what comes back.

#include "RuntimePermission/RuntimePermissionManager.h"
#include "ads/AdsManager.h"
#include "ads/AdsManagerDelegate.h"
#include "systemfunction/EventMotionCotrol.h"
#include "systemfunction/OpenableAddress.h"
#include "systemfunction/QMSystemFunction.h"
#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JavaText.h"
#include "systemfunction/android/SystemFunctionManager_Android.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <map>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared by hand so that bindSystemFunction can call the entry point the Java machine normally
// calls. With C linkage the linker compares only the name, so the parameters must be kept in step
// with the definition.
extern "C" void Java_com_common_android_jni_QMSystemFunction_nativeInit(JNIEnv* env, jobject object);

namespace {

// Collects what all listeners hear, joined by ";", as in "permission 1 true;delegate loaded 0".
// Reading it through the probe empties it.
std::string heard;

void hear(const std::string& what)
{
    heard += heard.empty() ? "" : ";";
    heard += what;
}

// Ad types travel as their number, so the Java test compares digits.
std::string name(ADS_TYPE type)
{
    return std::to_string(static_cast<int>(type));
}

// Its lines begin with "delegate" and those of the function callbacks with "callback", so the test
// can tell by which of the two ways an event arrived.
class RecordingDelegate : public AdsManagerDelegate
{
public:
    void onAdsLoaded(ADS_TYPE type) override { hear("delegate loaded " + name(type)); }
    void onAdsLoadFailed(std::string message, ADS_TYPE type) override
    {
        hear("delegate failed " + name(type) + " '" + message + "'");
    }
    void onAdsClicked(ADS_TYPE type) override { hear("delegate clicked " + name(type)); }
    void onAdsExpanded(ADS_TYPE type) override { hear("delegate expanded " + name(type)); }
    void onAdsCollapsed(ADS_TYPE type) override { hear("delegate collapsed " + name(type)); }
};
// Lives as long as the library, because listenAds hands the ad manager a plain pointer to it.
RecordingDelegate delegate;

std::string yes(bool value)
{
    return value ? "true" : "false";
}

// One facade operation by name, with its text arguments; its result as text ("" for none).
std::string call(const std::string& operation, const std::vector<std::string>& args)
{
    // A missing argument reads as empty text. The operations that parse numbers need theirs, since
    // std::stoi and std::stol throw on an empty text.
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    QMSystemFunction platform;
    // The table is built anew for each call and used before it returns, so the lambdas may capture
    // the locals by reference. "return f(), \"\"" runs a call without a result and answers the
    // empty text. The temporary strings behind c_str() live until that whole expression is done,
    // which covers the call.
    std::map<std::string, std::function<std::string()>> operations{
        {"sendEmail", [&] { return platform.sendEmail(arg(0).c_str(), arg(1).c_str()), ""; }},
        {"sendEmailAndFilePic",
         [&] { return platform.sendEmailAndFilePic(arg(0).c_str(), arg(1).c_str(), arg(2).c_str()), ""; }},
        {"sendEmailAndAssetPic",
         [&] {
             // Goes straight to the manager, past the facade.
             SystemFunctionManager::getInstance()->sendEmailAndAssetPic(arg(0).c_str(), arg(1).c_str(), arg(2).c_str());
             return "";
         }},
        {"makeToastThroughManager",
         [&] { return SystemFunctionManager::getInstance()->makeToast(arg(0).c_str()), ""; }},
        {"popAlertDialog", [&] { return platform.popAlertDialog(arg(0).c_str()), ""; }},
        {"makeToast", [&] { return platform.makeToast(arg(0).c_str()), ""; }},
        {"cacheMoreGame", [&] { return platform.cacheMoreGame(), ""; }},
        {"showMoreGame", [&] { return platform.showMoreGame(), ""; }},
        {"showPrivacy", [&] { return platform.showPrivacy(), ""; }},
        {"rating", [&] { return platform.rating(), ""; }},
        {"rateUs", [&] { return platform.rateUs(), ""; }},
        {"go2MarketDetail", [&] { return platform.go2MarketDetail(arg(0)), ""; }},
        {"contactUs", [&] { return platform.contactUs(), ""; }},
        {"showNewsBlast", [&] { return platform.showNewsBlast(NewsBlastMode::Auto), ""; }},
        {"refreshDCIM", [&] { return platform.refreshDCIM(arg(0)), ""; }},
        {"openUrl", [&] { return platform.openUrl(arg(0)), ""; }},
        {"privacyPage", [&] { return privacyPage(); }},
        {"getSDCardPath", [&] { return platform.getSDCardPath(); }},
        {"checkNetworkAvailable", [&] { return yes(platform.checkNetworkAvailable()); }},
        {"isTablet", [&] { return yes(platform.isTablet()); }},
        {"densityScale", [&] { return fmt::format("{}", platform.densityScale()); }},
        {"listAssetFiles", [&] { return std::to_string(platform.listAssetFiles(arg(0))); }},
        {"setMultTouch", [&] { return EventMotionCotrol::setMultTouch(arg(0) == "true"), ""; }},
        {"requestRuntimePermissions",
         [&] {
             RuntimePermissionManager::getInstance()->requestRuntimePermissions(std::stoi(arg(0)), std::stol(arg(1)));
             return "";
         }},
        {"preloadAds",
         [&] { return AdsManager::getInstance()->preloadAds(static_cast<ADS_TYPE>(std::stoi(arg(0)))), ""; }},
        {"showAds",
         [&] {
             bool shown = AdsManager::getInstance()->showAds(static_cast<ADS_TYPE>(std::stoi(arg(0))));
             return shown ? "true" : "false";
         }},
    };
    auto found = operations.find(operation);
    // An unknown name comes back as text, so a misspelt operation shows up in the Java test's
    // comparison instead of passing as an empty result.
    return found == operations.end() ? "no such operation " + operation : found->second();
}

std::vector<std::string> texts(JNIEnv* env, jobjectArray array)
{
    std::vector<std::string> out;
    // The null test comes first, so a null array gives an empty list and its length is never asked
    // for.
    for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(fromJavaString(env, element));
        // Local references otherwise pile up until the native method returns, and a long array
        // could fill their table.
        env->DeleteLocalRef(element);
    }
    return out;
}

// The real standard error, kept by beginCapture for endCapture to put back; -1 until the first
// capture.
int savedError = -1;
std::string captureFile;

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_bridge_NativeProbe_call(JNIEnv* env, jclass, jstring operation, jobjectArray args)
{
    return newJavaString(env, call(fromJavaString(env, operation), texts(env, args)));
}

JNIEXPORT jstring JNICALL Java_bridge_NativeProbe_callOnNewThread(JNIEnv* env, jclass, jstring operation,
                                                                  jobjectArray args)
{
    // Everything is copied into C++ strings on the calling thread, because a JNIEnv and its local
    // references belong to one thread only.
    std::string name = fromJavaString(env, operation);
    std::vector<std::string> arguments = texts(env, args);
    std::string result;
    // The thread starts without a JNIEnv, so operations that reach Java must obtain one for it.
    // Joining before `result` is read makes the shared locals safe to capture by reference.
    std::thread([&] { result = call(name, arguments); }).join();
    return newJavaString(env, result);
}

JNIEXPORT void JNICALL Java_bridge_NativeProbe_bindSystemFunction(JNIEnv* env, jclass, jobject target)
{
    Java_com_common_android_jni_QMSystemFunction_nativeInit(env, target);
}

JNIEXPORT void JNICALL Java_bridge_NativeProbe_forgetVm(JNIEnv*, jclass)
{
    // Deletes the instance itself, so a pointer taken from getInstance before this must not be
    // used afterwards.
    delete JNIHelper::getInstance();
}

JNIEXPORT void JNICALL Java_bridge_NativeProbe_listenPermissions(JNIEnv*, jclass, jboolean on)
{
    // Cleared first in either case, so switching off needs no branch of its own.
    RuntimePermissionManager::getInstance()->callback = nullptr;
    if (on) {
        RuntimePermissionManager::getInstance()->callback = [](int code, bool granted) {
            hear(fmt::format("permission {} {}", code, granted));
        };
    }
}

JNIEXPORT void JNICALL Java_bridge_NativeProbe_listenAds(JNIEnv*, jclass)
{
    // Sets both ways of listening, the function callbacks and the delegate, so one event can leave
    // two entries.
    AdsManager* ads = AdsManager::getInstance();
    ads->adsLoadedCallback = [](ADS_TYPE type) { hear("callback loaded " + name(type)); };
    ads->adsLoadFailedCallback = [](std::string message, ADS_TYPE type) {
        hear("callback failed " + name(type) + " '" + message + "'");
    };
    ads->adsClickedCallback = [](ADS_TYPE type) { hear("callback clicked " + name(type)); };
    ads->adsExpandedCallback = [](ADS_TYPE type) { hear("callback expanded " + name(type)); };
    ads->adsCollapsedCallback = [](ADS_TYPE type) { hear("callback collapsed " + name(type)); };
    ads->setDelegate(&delegate);
}

// What the listeners heard since the last time, in order.
JNIEXPORT jstring JNICALL Java_bridge_NativeProbe_heard(JNIEnv* env, jclass)
{
    // The Java string is made before the text is cleared, so the next call answers only what came
    // after this one.
    jstring out = newJavaString(env, heard);
    heard.clear();
    return out;
}

// Standard error goes to a file until endCapture, which answers what was written.
JNIEXPORT void JNICALL Java_bridge_NativeProbe_beginCapture(JNIEnv* env, jclass, jstring file)
{
    // Text still buffered belongs to the old target and is pushed out before the switch.
    std::fflush(stderr);
    captureFile = fromJavaString(env, file);
    savedError = dup(STDERR_FILENO);
    std::FILE* target = std::fopen(captureFile.c_str(), "w");
    // Redirects the descriptor, not just the stream, so writes that bypass stdio are caught too.
    // Standard error is now a second handle on the file, which stays open when `target` is closed.
    dup2(fileno(target), STDERR_FILENO);
    std::fclose(target);
}

JNIEXPORT jstring JNICALL Java_bridge_NativeProbe_endCapture(JNIEnv* env, jclass)
{
    // Buffered text has to reach the file before the descriptor points back to the real standard
    // error.
    std::fflush(stderr);
    // Replacing the descriptor also closes its hold on the file. It needs the copy made by
    // beginCapture, so the two must be called in pairs.
    dup2(savedError, STDERR_FILENO);
    close(savedError);
    std::string text;
    if (std::FILE* in = std::fopen(captureFile.c_str(), "r")) {
        char buffer[4096];
        // Reads until fread answers 0: 5000 bytes come as 4096, then 904. Appending by count keeps
        // zero bytes in the text. A file that cannot be opened leaves it empty.
        while (size_t got = std::fread(buffer, 1, sizeof buffer, in)) {
            text.append(buffer, got);
        }
        std::fclose(in);
    }
    return newJavaString(env, text);
}

} // extern "C"
