// The native methods of the platform side's advert class; each runs the game's code on the calling thread,
// which the platform side makes the game's main thread.
#include "ads/android/AdsManagerJni_Android.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_init(JNIEnv* env, jobject object)
{
    AdsManagerJni::instance()->init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jobject, jint kind)
{
    AdsManagerJni::onLoadedSuccess(kind);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jobject, jint kind)
{
    AdsManagerJni::onLoadedFail(kind);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint kind)
{
    AdsManagerJni::onAdsOpened(kind);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jobject, jint kind)
{
    AdsManagerJni::onAdsClosed(kind);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClicked(JNIEnv*, jobject, jint kind)
{
    AdsManagerJni::onAdsClicked(kind);
}

// Other events of the service mean nothing to the game.
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onOtherEvent(JNIEnv*, jobject) {}

} // extern "C"
