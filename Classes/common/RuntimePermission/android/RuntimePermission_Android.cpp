/*
 * Implements the shared request for Android by passing both arguments unchanged to the JNI
 * singleton.
 */
#include "RuntimePermission/RuntimePermissionManager.h"

#include "RuntimePermission/android/RuntimePermissionJNI.h"

void RuntimePermission::requestRuntimePermissions(int requestCode, long mask)
{
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, mask);
}
