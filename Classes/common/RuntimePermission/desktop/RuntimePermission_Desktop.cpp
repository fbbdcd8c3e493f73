// The desktop asks nobody: the answer is the host's setting, given on the next frame as a device's would come.

#include "RuntimePermission/RuntimePermissionManager.h"

#include "systemfunction/desktop/DesktopPlatform.h"

#include "scene/Director.h"

void RuntimePermission::requestRuntimePermissions(int requestCode, long mask)
{
    DesktopPlatform::report("requestRuntimePermissions",
                            {static_cast<long long>(requestCode), static_cast<long long>(mask)});
    qe::Director::getInstance()->runOnMainThread([requestCode] {
        RuntimePermissionManager::getInstance()->notifyGranted(requestCode, DesktopPlatform::permissionsGranted());
    });
}
