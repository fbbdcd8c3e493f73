#pragma once
// Asks the platform side's permission object for runtime permissions; its answer comes back through the
// permission class's nativeNotifyGranted.

#include "systemfunction/android/JavaPeer.h"

#include <jni.h>

class RuntimePermissionJNI
{
public:
    static RuntimePermissionJNI* getInstance();

    bool init(JNIEnv* env, jobject object);
    void requestRuntimePermissions(int requestCode, long mask);

private:
    RuntimePermissionJNI() = default;

    JavaPeer peer_;
};
