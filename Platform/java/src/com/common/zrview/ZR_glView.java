package com.common.zrview;

/** The game's view: whether it passes on more than one finger. */
public class ZR_glView {
    private static volatile boolean multTouch = true;

    public static void setMultTouch(boolean on) {
        multTouch = on;
    }

    public static boolean isMultTouch() {
        return multTouch;
    }
}
