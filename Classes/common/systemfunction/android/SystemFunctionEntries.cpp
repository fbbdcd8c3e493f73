// The native methods of the launch activity and of the platform side's system-function class.

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JniLog.h"
#include "systemfunction/android/SystemFunctionManager_Android.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject)
{
    jniLog("Java_com_common_android_LaunchActivity_nativeInit");
    // Records the VM that JNIHelper::getJNIEnv depends on, so this has to come before native code
    // calls into Java.
    JNIHelper::getInstance()->init(env);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_QMSystemFunction_nativeInit(JNIEnv* env, jobject object)
{
    jniLog("Java_com_common_android_jni_QMSystemFunction_nativeInit");
    // Creates the manager if needed and binds it to the calling Java object; a repeated call
    // replaces the earlier binding.
    SystemFunctionManager::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_QMSystemFunction_nativeDestroy(JNIEnv* env, jobject)
{
    jniLog("Java_com_common_android_jni_QMSystemFunction_nativeDestroy");
    // Later calls fall back until nativeInit binds an object again.
    SystemFunctionManager::destroy(env);
}

} // extern "C"
