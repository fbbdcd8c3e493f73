package com.common.android.permission;

/** Runtime permissions. A desktop JVM has no permission dialog: every request is granted at once. */
public class PermissionJNI {
    public PermissionJNI() {
        nativeInit();
    }

    private native void nativeInit();

    /** Hands the answer to a request to the game. */
    public native void nativeNotifyGranted(int requestCode, boolean granted);

    public void requestRuntimePermissions(int requestCode, long mask) {
        nativeNotifyGranted(requestCode, true);
    }
}
