// The native methods of the platform side's permission class.

#include "RuntimePermission/RuntimePermissionManager.h"
#include "RuntimePermission/android/RuntimePermissionJNI.h"
#include "systemfunction/android/JniLog.h"

#include <string>

namespace {
const std::string kNotifyGranted = "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";
} // namespace

extern "C" {

// Binds the Java object that later requests are called on. Until this has run,
// RuntimePermissionJNI finds no object and drops each request with a log line, so the platform
// side has to call it before the game asks for anything.
JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject object)
{
    jniLog("Java_com_common_android_permission_PermissionJNI_nativeInit");
    RuntimePermissionJNI::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                            jint requestCode,
                                                                                            jboolean granted)
{
    jniLog(kNotifyGranted);
    jniLog(kNotifyGranted + ",C++11");
    RuntimePermissionManager* manager = RuntimePermissionManager::getInstance();
    // notifyGranted tests the callback as well; testing it here keeps the third log line for
    // answers that are really handed on.
    if (manager->callback) {
        jniLog(kNotifyGranted + ",notify to callback");
        // The callback runs before this native method returns, on the thread Java called from.
        manager->notifyGranted(requestCode, granted != 0);
    }
}

} // extern "C"
