/*
 * Carries permission requests from C++ to a Java object: init binds the object and its method
 * table to the peer, and requestRuntimePermissions calls through that peer.
 */
#include "RuntimePermission/android/RuntimePermissionJNI.h"

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JniLog.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr const char* kSourceFile = "RuntimePermissionJNI.cpp";
// The call below picks its method by position, here 0, and its arguments must follow the
// signature: an int, then a long.
constexpr std::array<JavaMethod, 1> kMethods{{
    {"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!"},
}};

} // namespace

RuntimePermissionJNI* RuntimePermissionJNI::getInstance()
{
    static RuntimePermissionJNI* instance = new RuntimePermissionJNI();
    return instance;
}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject object)
{
    return peer_.bind(env, object, kMethods, "get QMSystemFunction class Failed!");
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, long mask)
{
    // The environment is fetched only once an object is bound, so a null env covers both failures.
    JNIEnv* env = peer_.object() ? JNIHelper::getJNIEnv() : nullptr;
    if (!env) {
        jniLog(fmt::format("RuntimePermissionJNI::{}() failed!", "requestRuntimePermissions"));
        return;
    }
    jniLog(fmt::format("{} {}", kSourceFile, "requestRuntimePermissions"));
    peer_.callVoid(env, 0, {javaInt(requestCode), javaLong(mask)});
}
