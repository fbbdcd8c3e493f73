package bridge;

/** The game's side of the bridge, as the test reaches it (see probe/NativeProbe.cpp). */
final class NativeProbe {
    static {
        System.loadLibrary("quillaby");
        System.loadLibrary("quillaby_probe");
    }

    private NativeProbe() {}

    /** A facade operation by name; its result as text, "" for none. */
    static native String call(String operation, String... args);

    /** The same from a native thread that the VM does not know yet. */
    static native String callOnNewThread(String operation, String... args);

    /** Binds the game's system functions to any object, as the platform class's native init would. */
    static native void bindSystemFunction(Object target);

    /** Forgets the recorded VM. */
    static native void forgetVm();

    static native void listenPermissions(boolean on);

    static native void listenAds();

    /** What the game's listeners heard since the last call, in order, separated by ";". */
    static native String heard();

    static native void beginCapture(String file);

    /** Standard error since beginCapture. */
    static native String endCapture();
}
