#pragma once
// Runtime permissions: the game asks with a request code and a mask of the platform's permission bits; the answer
// arrives later, on the main thread, at the callback (whoever set it last; empty drops the answer).

#include "helpers/SingleInstance.h"

#include <functional>

class RuntimePermissionManager : public SingleInstance<RuntimePermissionManager>
{
public:
    std::function<void(int requestCode, bool granted)> callback;

    void requestRuntimePermissions(int requestCode, long mask);
    // The platform's answer: handed to the callback when one is set. True when it was.
    bool notifyGranted(int requestCode, bool granted);
};

// Forwards a request to the platform side.
class RuntimePermission : public SingleInstance<RuntimePermission>
{
public:
    void requestRuntimePermissions(int requestCode, long mask);
};
