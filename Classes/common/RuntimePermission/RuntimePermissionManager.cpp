#include "RuntimePermission/RuntimePermissionManager.h"

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long mask)
{
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, mask);
}

bool RuntimePermissionManager::notifyGranted(int requestCode, bool granted)
{
    if (!callback) {
        return false;
    }
    // A copy, so that a callback that empties or replaces itself finishes safely.
    auto answer = callback;
    answer(requestCode, granted);
    return true;
}
