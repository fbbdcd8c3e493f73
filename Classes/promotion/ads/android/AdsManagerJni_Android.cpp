/*
 * Carries the game's advert calls into the Java object through JNI. `init` must first bind that
 * object and look up the methods in the table; each call then gets an environment from `reach`,
 * picks its method by index and passes boxed arguments. A call made before binding logs its
 * failure text and does nothing, or answers false where an answer is due.
 */
#include "ads/android/AdsManagerJni_Android.h"

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JavaPeer.h"
#include "systemfunction/android/JniLog.h"

#include <jni.h>

#include <array>

namespace {

// The values index `kMethods`, so both lists must keep the same order: `SetVisible` is 2 and must
// name the third row. A method added to one has to be added at the same place in the other.
enum Method : size_t
{
    PreLoadAds,
    ShowAds,
    SetVisible,
    IsPreloaded,
    SetLayout,
    Destroy,
};

constexpr std::array<JavaMethod, 6> kMethods{{
    {"preLoadAds", "(I)V", "get MethodPreloadAds class Failed!"},
    {"showAds", "(I)Z", "get MethodShowAds class Failed!"},
    {"setVisible", "(IZ)V", "get MethodSetVisible class Failed!"},
    {"isPreloaded", "(I)Z", "get MethodIsPreloaded class Failed!"},
    {"setLayout", "(II)V", "get MethodSetLayout class Failed!"},
    {"destroy", "()V", "get Method destroy id Failed!"},
}};

// The platform side's advert object with its class and method ids; empty until `init` has bound it.
JavaPeer& adsObject()
{
    static JavaPeer peer;
    return peer;
}

// The environment to call the bound object with, or null after logging `failure`.
JNIEnv* reach(const char* failure)
{
    // An environment is asked for only once an object is bound, so both an unbound peer and a
    // missing environment end as null.
    JNIEnv* env = adsObject().object() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        jniLog(failure);
    }
    return env;
}

} // namespace

AdsManagerJni* AdsManagerJni::instance()
{
    static AdsManagerJni bridge;
    return &bridge;
}

// This specialization has to be declared before any code calls `init` with these types, which is
// why the native entry points include this back end's header.
template <> bool AdsManagerJni::init(JNIEnv* env, jobject object)
{
    return adsObject().bind(env, object, kMethods, "get AdsManagerJni class Failed!");
}

void AdsManagerJni::preLoadAds(int kind)
{
    if (JNIEnv* env = reach("AdsManagerJni::preLoadAds() failed!")) {
        adsObject().callVoid(env, PreLoadAds, {javaInt(kind)});
    }
}

bool AdsManagerJni::showAds(int kind)
{
    JNIEnv* env = reach("AAdsManagerJni::showAds() failed!");
    // A null environment short-circuits to false, so an advert that could not be asked for counts
    // as not shown.
    return env && adsObject().callBoolean(env, ShowAds, {javaInt(kind)}, false);
}

void AdsManagerJni::setVisible(int kind, bool visible)
{
    if (JNIEnv* env = reach("AdsManagerJni::setVisible failed!")) {
        // The arguments follow the order in the signature, the int kind first and then the
        // boolean.
        adsObject().callVoid(env, SetVisible, {javaInt(kind), javaBool(visible)});
    }
}

bool AdsManagerJni::isPreloaded(int kind)
{
    JNIEnv* env = reach("AdsManagerJni::isPreloaded() failed!");
    return env && adsObject().callBoolean(env, IsPreloaded, {javaInt(kind)}, false);
}

void AdsManagerJni::setLayout(int kind, int layout)
{
    // The platform's own text for this failure is the preload check's.
    if (JNIEnv* env = reach("AdsManagerJni::isPreloaded() failed!")) {
        adsObject().callVoid(env, SetLayout, {javaInt(kind), javaInt(layout)});
    }
}

void AdsManagerJni::destroy()
{
    if (JNIEnv* env = reach("AdsManagerJni::destroy() failed!")) {
        // The empty list matches the signature `()V`; this call concerns the whole service, not
        // one kind.
        adsObject().callVoid(env, Destroy, {});
    }
}
