#pragma once
// The bridge's binding to the platform side's advert object, for the native-call types.

#include "ads/AdsManagerJni.h"

#include <jni.h>

template <> bool AdsManagerJni::init(JNIEnv* env, jobject object);
