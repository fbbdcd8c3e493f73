package com.common.android;

import java.io.IOException;
import java.util.function.Consumer;

/** The application's start: loads the game's native library, hands it the VM and runs the game in its window. */
public class LaunchActivity {
    /** Opens an address with the desktop's opener; replaceable, so that a host can watch instead. */
    public static Consumer<String> opener = LaunchActivity::startOpener;

    public static native void nativeInit();

    /** Runs the game until its window closes (frames 0) or for that many frames; -1 when there is no window. */
    public static native int nativeRun(String resources, String writable, int frames);

    /** Called by the game for the web and store addresses it opens. */
    public static void openURL(String url) {
        opener.accept(url);
    }

    private static void startOpener(String url) {
        try {
            new ProcessBuilder("xdg-open", url).inheritIO().start();
        } catch (IOException e) {
            System.err.println("Cannot open " + url + ": " + e.getMessage());
        }
    }

    /** quillaby RESOURCES WRITABLE: the game in a window. */
    public static void main(String[] args) {
        if (args.length != 2) {
            System.err.println("usage: LaunchActivity RESOURCES WRITABLE");
            System.exit(2);
        }
        System.loadLibrary("quillaby");
        nativeInit();
        com.common.android.jni.QMSystemFunction system = new com.common.android.jni.QMSystemFunction(args[0]);
        com.common.android.permission.PermissionJNI permissions = new com.common.android.permission.PermissionJNI();
        com.common.ads.AdsManager ads = new com.common.ads.AdsManager();
        int frames = nativeRun(args[0], args[1], 0);
        ads.destroy();
        system.destroy();
        System.exit(frames < 0 ? 1 : 0);
    }
}
