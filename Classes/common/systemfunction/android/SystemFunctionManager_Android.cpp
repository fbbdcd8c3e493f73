/*
 * Turns each system function into a call on one bound Java object. init() resolves the whole
 * method table through JavaPeer, and the public methods then name a row of it by a Method value.
 * They first go through reach(), which yields an environment or logs the failure; void calls then
 * end there, while the others answer a fixed fallback. The single instance is made on demand and
 * lasts until destroy().
 */
#include "systemfunction/android/SystemFunctionManager_Android.h"

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JavaText.h"
#include "systemfunction/android/JniLog.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace {

// JNI signatures: the parameter types in parentheses, then V for void. A wrong one makes the
// lookup fail just as a wrong name does.
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// In the order in which they are looked up.
enum Method : size_t
{
    kSendMail,
    kPopAlertDialog,
    kMakeToast,
    kCacheMoreGame,
    kShowMoreGame,
    kGo2MarketDetail,
    kRating,
    kContactUs,
    kSendEmailAndAssetPic,
    kSendEmailAndFilePic,
    kGetSdCardPath,
    kCheckNetworkAvailable,
    kIsTabletAvailable,
    kDensityScale,
    kRateUs,
    kNewsBlast,
    kRefreshDCIM,
    kListAssetFiles,
};

// Row n must describe the method of the enumerator with value n, because JavaPeer stores the ids
// in table order: kGetSdCardPath is 10, and so is the row "getSdCardPath". Insert, remove or
// reorder in both places together. One row that the Java class lacks makes the whole bind fail,
// and with it all the functions here.
constexpr std::array<JavaMethod, 18> kMethods{{
    {"sendMailByIntent", kTwoTexts, "get Method SendEmail id Failed!"},
    {"popAlertDialog", kText, "get Method popAlertDialog id Failed!"},
    {"makeToast", kText, "get Method makeToast id Failed!"},
    {"cacheMoreGame", "()V", "get Method CacheMoreGame id Failed!"},
    {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
    {"go2MarketDetail", kText, "get MethodGo2MarketDetail id Failed!"},
    {"rating", "()V", "get MethodRating id Failed!"},
    {"contactUs", "()V", "get MethodContactUs id Failed!"},
    {"sendEmailAndAssetPic", kThreeTexts, "get MethodSendEmailAndAssetPic id Failed!"},
    {"sendEmailAndFilePic", kThreeTexts, "get MethodSendEmailAndFilePic id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rating", "()V", "get MethodRateUs id Failed!"},
    {"newsBlast", "()V", "get MethodNewsBlast id Failed!"},
    {"refreshDCIM", kText, "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
}};

SystemFunctionManager* instance = nullptr;

// failed("rating") gives "SystemFunctionManager::rating() failed!".
std::string failed(const char* operation)
{
    return fmt::format("SystemFunctionManager::{}() failed!", operation);
}

} // namespace

// Never null. The pointer is good until destroy(), so callers should fetch it again rather than
// store it.
SystemFunctionManager* SystemFunctionManager::getInstance()
{
    if (!instance) {
        instance = new SystemFunctionManager();
    }
    return instance;
}

void SystemFunctionManager::destroy(JNIEnv* env)
{
    if (!instance) {
        return;
    }
    if (JNIEnv* through = env ? env : JNIHelper::getJNIEnv()) {
        // JavaPeer has no destructor that drops its global references, so they must be released
        // before the delete.
        instance->peer_.release(through);
    }
    delete instance;
    instance = nullptr;
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object)
{
    jniLog(fmt::format("{}", "init"));
    // On false the peer holds no object, even if an earlier init had succeeded, since bind()
    // releases the old one first.
    return peer_.bind(env, object, kMethods, "get QMSystemFunction class Failed!");
}

JNIEnv* SystemFunctionManager::reach(const char* failure) const
{
    // The object is tested first, so an unbound manager does not attach the calling thread to the
    // VM just to fail.
    JNIEnv* env = peer_.object() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        jniLog(failure);
    }
    return env;
}

void SystemFunctionManager::callVoid(size_t index, const char* failure)
{
    if (JNIEnv* env = reach(failure)) {
        peer_.callVoid(env, index, {});
    }
}

void SystemFunctionManager::callWithText(size_t index, const char* failure, std::initializer_list<const char*> texts)
{
    JNIEnv* env = reach(failure);
    if (!env) {
        return;
    }
    // The same references are held twice: in `args` for the call and in `strings` for deleting
    // them afterwards.
    std::vector<jstring> strings;
    std::vector<jvalue> args;
    for (const char* text : texts) {
        // Null text is passed to Java as an empty string, not as null.
        strings.push_back(newJavaString(env, text ? text : ""));
        args.push_back(javaArg(strings.back()));
    }
    peer_.callVoid(env, index, args);
    // Only after the call, which still needs them. On a thread that native code attached, local
    // references would otherwise stay until it detaches.
    for (jstring string : strings) {
        env->DeleteLocalRef(string);
    }
}

void SystemFunctionManager::sendEmail(const char* subject, const char* body)
{
    // The temporary message lives until the end of the full statement, so the pointer from c_str()
    // holds throughout the call. Storing that pointer in a variable first would leave it dangling.
    callWithText(kSendMail, failed("sendEmail").c_str(), {subject, body});
}

void SystemFunctionManager::popAlertDialog(const char* text)
{
    // Without a bound object this test is passed over, and callWithText logs the failure instead.
    if (peer_.object() && !peer_.method(kPopAlertDialog)) {
        jniLog("pop error!MethodPopAlertDialog is null");
        return;
    }
    callWithText(kPopAlertDialog, failed("popAlertDialog").c_str(), {text});
}

void SystemFunctionManager::makeToast(const char* text)
{
    callWithText(kMakeToast, failed("makeToast").c_str(), {text});
}

void SystemFunctionManager::cacheMoreGame()
{
    callVoid(kCacheMoreGame, failed("cacheMoreGame").c_str());
}

void SystemFunctionManager::showMoreGame()
{
    callVoid(kShowMoreGame, failed("showMoreGame").c_str());
}

void SystemFunctionManager::rating()
{
    callVoid(kRating, failed("rating").c_str());
}

void SystemFunctionManager::go2MarketDetail(const std::string& id)
{
    callWithText(kGo2MarketDetail, failed("Go2MarketDetail").c_str(), {id.c_str()});
}

void SystemFunctionManager::contactUs()
{
    callVoid(kContactUs, failed("ContactUs").c_str());
}

void SystemFunctionManager::sendEmailAndAssetPic(const char* subject, const char* body, const char* asset)
{
    callWithText(kSendEmailAndAssetPic, failed("sendEmailAndAssetPic").c_str(), {subject, body, asset});
}

void SystemFunctionManager::sendEmailAndFilePic(const char* subject, const char* body, const char* file)
{
    callWithText(kSendEmailAndFilePic, failed("sendEmailAndFilePic").c_str(), {subject, body, file});
}

std::string SystemFunctionManager::getSdCardPath()
{
    JNIEnv* env = reach(failed("getSdCardPath").c_str());
    // "" stands for an unreachable object, an exception and a null answer alike.
    return env ? peer_.callString(env, kGetSdCardPath, {}) : "";
}

bool SystemFunctionManager::checkNetworkAvailable()
{
    JNIEnv* env = reach(failed("checkNetworkAvailable").c_str());
    // Given twice because there are two ways to fail: no environment at all, or a Java method that
    // throws. Both count as connected.
    return env ? peer_.callBoolean(env, kCheckNetworkAvailable, {}, true) : true;
}

bool SystemFunctionManager::isTabletAvailable()
{
    JNIEnv* env = reach(failed("isTabletAvailable").c_str());
    // An unknown device is treated as a tablet, in both failure cases.
    return env ? peer_.callBoolean(env, kIsTabletAvailable, {}, true) : true;
}

float SystemFunctionManager::densityScale()
{
    JNIEnv* env = reach(failed("densityScale").c_str());
    // 0 is the mark for "unknown" here, not a usable scale.
    return env ? peer_.callFloat(env, kDensityScale, {}, 0.0f) : 0.0f;
}

void SystemFunctionManager::rateUs()
{
    callVoid(kRateUs, failed("rateUs").c_str());
}

void SystemFunctionManager::doNewsBlast()
{
    callVoid(kNewsBlast, failed("doNewsBlast").c_str());
}

void SystemFunctionManager::refreshDCIM(const std::string& file)
{
    callWithText(kRefreshDCIM, failed("refreshDCIM").c_str(), {file.c_str()});
}

int SystemFunctionManager::listAssetFiles(const std::string& folder)
{
    JNIEnv* env = reach(failed("listAssetFiles").c_str());
    if (!env) {
        return 0;
    }
    // Made after the null check, because both its constructor and its destructor use `env`. It
    // outlives the call below, which borrows its reference.
    JavaString name(env, folder);
    return peer_.callInt(env, kListAssetFiles, {javaArg(name)}, 0);
}
