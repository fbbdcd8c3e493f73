package bridge;

import com.common.ads.AdsManager;
import com.common.android.LaunchActivity;
import com.common.android.jni.QMSystemFunction;
import com.common.android.permission.PermissionJNI;
import com.common.zrview.ZR_glView;
import java.io.File;
import java.io.IOException;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/**
 * Both directions of the bridge in a real VM (run it with -Xcheck:jni): the game's calls reach the platform
 * object's methods with their text intact or fall back, and the platform's answers and advert events reach the
 * game's listeners in order. Exits 1 on the first group with a failure.
 */
public final class BridgeTest {
    private static final String SUBJECT = "Quill Fare";
    // U+2019 and a character beyond U+FFFF, which Java's modified UTF-8 would spoil.
    private static final String BODY = "Look what I cooked \u2019 \ud83c\udf57";
    private static final String[] VOID_CALLS = {"sendEmail", "sendEmailAndFilePic", "popAlertDialog", "cacheMoreGame",
        "showMoreGame", "rating", "rateUs", "go2MarketDetail", "contactUs", "showNewsBlast", "refreshDCIM"};

    private static int failures = 0;
    private static String logFile;

    public static void main(String[] args) throws Exception {
        logFile = File.createTempFile("bridge", ".log").getPath();
        fallbacksBeforeAnyInit();
        RecordingSystemFunction platform = new RecordingSystemFunction();
        fallbacksWithoutVm();
        LaunchActivity.nativeInit();
        everyOperationReachesItsMethod();
        aThrowingMethodIsClearedAndFallsBack(platform);
        aNativeThreadIsAttached();
        aClassLackingOneMethodIsNeverCalled();
        nothingIsCalledAfterDestroy();
        permissionsAskAndAnswer();
        advertEventsReachListenersInOrder();
        if (args.length == 2) {
            theGameRunsInTheEnginesWindow(args[0], args[1]);
        }
        thePicturesFolderIsTheUsers();
        new File(logFile).delete();
        System.out.println(failures == 0 ? "bridge: all passed" : "bridge: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void check(String what, Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            failures++;
            System.out.println("FAILED " + what + ": expected <" + expected + "> but was <" + actual + ">");
        }
    }

    private static String call(String operation, String... args) {
        return NativeProbe.call(operation, args);
    }

    private static String logOf(Runnable calls) {
        NativeProbe.beginCapture(logFile);
        calls.run();
        return NativeProbe.endCapture();
    }

    private static String[] argumentsOf(String operation) {
        switch (operation) {
            case "sendEmail": return new String[] {SUBJECT, BODY};
            case "sendEmailAndFilePic": case "sendEmailAndAssetPic": return new String[] {SUBJECT, BODY, "/p/1.png"};
            case "popAlertDialog": case "makeToast": case "makeToastThroughManager": return new String[] {BODY};
            case "go2MarketDetail": return new String[] {"com.example.other"};
            case "refreshDCIM": return new String[] {"/p/\u00e9.jpg"};
            case "listAssetFiles": return new String[] {"icon_category/hat"};
            default: return new String[0];
        }
    }

    private static void checkFallbacks(String when) {
        String log = logOf(() -> {
            for (String operation : VOID_CALLS) {
                call(operation, argumentsOf(operation));
            }
            check(when + ": network", "true", call("checkNetworkAvailable"));
            check(when + ": tablet", "true", call("isTablet"));
            check(when + ": density", "0", call("densityScale"));
            check(when + ": path", "", call("getSDCardPath"));
            check(when + ": assets", "0", call("listAssetFiles", "icon_category/hat"));
        });
        check(when + ": nothing reached Java", List.of(), Recorder.take());
        String[] lines = {"sendEmail", "sendEmailAndFilePic", "popAlertDialog", "cacheMoreGame", "showMoreGame",
            "rating", "rateUs", "Go2MarketDetail", "ContactUs", "doNewsBlast", "refreshDCIM", "checkNetworkAvailable",
            "isTabletAvailable", "densityScale", "getSdCardPath", "listAssetFiles"};
        for (String line : lines) {
            String expected = "E/from jni: SystemFunctionManager::" + line + "() failed!\n";
            check(when + ": logs " + line, true, log.contains(expected));
        }
        check(when + ": traces listAssetFiles", true,
            log.contains("E/from jni: QMSystemFunction_Android.cpp listAssetFiles\n"));
    }

    private static void fallbacksBeforeAnyInit() {
        checkFallbacks("before nativeInit");
    }

    // The object is bound, but no VM has been recorded: every call still falls back.
    private static void fallbacksWithoutVm() {
        checkFallbacks("bound without a VM");
    }

    private static void everyOperationReachesItsMethod() {
        String[][] table = {
            {"sendEmail", "sendMailByIntent|" + SUBJECT + "|" + BODY},
            {"sendEmailAndFilePic", "sendEmailAndFilePic|" + SUBJECT + "|" + BODY + "|/p/1.png"},
            {"sendEmailAndAssetPic", "sendEmailAndAssetPic|" + SUBJECT + "|" + BODY + "|/p/1.png"},
            {"popAlertDialog", "popAlertDialog|" + BODY},
            {"makeToastThroughManager", "makeToast|" + BODY},
            {"cacheMoreGame", "cacheMoreGame"},
            {"showMoreGame", "showMoreGame"},
            {"rating", "rating"},
            {"rateUs", "rating"},
            {"go2MarketDetail", "go2MarketDetail|com.example.other"},
            {"contactUs", "contactUs"},
            {"showNewsBlast", "newsBlast"},
            {"refreshDCIM", "refreshDCIM|/p/\u00e9.jpg"},
        };
        for (String[] row : table) {
            call(row[0], argumentsOf(row[0]));
            check(row[0], List.of(row[1]), Recorder.take());
        }
        check("path", RecordingSystemFunction.PICTURES, call("getSDCardPath"));
        check("network", "false", call("checkNetworkAvailable"));
        check("tablet", "false", call("isTablet"));
        check("density", "2.5", call("densityScale"));
        check("assets", "7", call("listAssetFiles", "icon_category/hat"));
        check("queries", List.of("getSdCardPath", "checkNetworkAvailable", "isTabletAvailable", "densityScale",
            "listAssetFiles|icon_category/hat"), Recorder.take());
        call("makeToast", BODY);
        check("the facade's toast does nothing", List.of(), Recorder.take());

        List<String> opened = new ArrayList<>();
        LaunchActivity.opener = opened::add;
        for (String url : new String[] {"https://example.org/a?b=\u2019", "market://details?id=x", "file:///etc/passwd",
                 "javascript:alert(1)", "http://a b"}) {
            call("openUrl", url);
        }
        check("opened", List.of("https://example.org/a?b=\u2019", "market://details?id=x"), opened);

        call("setMultTouch", "false");
        check("multitouch off", false, ZR_glView.isMultTouch());
        call("setMultTouch", "true");
        check("multitouch on", true, ZR_glView.isMultTouch());
    }

    private static void aThrowingMethodIsClearedAndFallsBack(RecordingSystemFunction platform) {
        platform.throwing = true;
        String log = logOf(() -> check("a throwing method answers the fallback", "0", call("densityScale")));
        check("the exception is logged", true,
            log.contains("Java exception in densityScale, cleared: java.lang.IllegalStateException: no display"));
        platform.throwing = false;
        check("the next call works", "2.5", call("densityScale"));
        Recorder.take();
    }

    private static void aNativeThreadIsAttached() {
        check("from a native thread", RecordingSystemFunction.PICTURES, NativeProbe.callOnNewThread("getSDCardPath"));
        check("reached Java", List.of("getSdCardPath"), Recorder.take());
    }

    private static void aClassLackingOneMethodIsNeverCalled() {
        String log = logOf(() -> NativeProbe.bindSystemFunction(new IncompleteSystemFunction()));
        check("the missing method is named", true, log.contains("E/from jni: get MethodListAsset id Failed!\n"));
        check("its lookup's exception is cleared", true, log.contains("cleared: java.lang.NoSuchMethodError"));
        checkFallbacks("a class lacking one method");
    }

    private static void nothingIsCalledAfterDestroy() throws InterruptedException {
        RecordingSystemFunction again = new RecordingSystemFunction();
        WeakReference<RecordingSystemFunction> held = new WeakReference<>(again);
        call("contactUs");
        check("bound again", List.of("contactUs"), Recorder.take());
        again.destroy();
        again = null;
        checkFallbacks("after nativeDestroy");
        for (int i = 0; i < 50 && held.get() != null; i++) {
            System.gc();
            Thread.sleep(10);
        }
        check("destroy lets the object go", null, held.get());
    }

    /** Records the requests, and answers them as the test says. */
    static final class RecordingPermissions extends PermissionJNI {
        @Override public void requestRuntimePermissions(int requestCode, long mask) {
            Recorder.record("requestRuntimePermissions", requestCode, mask);
            nativeNotifyGranted(requestCode, requestCode != 2);
        }
    }

    private static void permissionsAskAndAnswer() {
        NativeProbe.listenPermissions(true);
        String log = logOf(() -> call("requestRuntimePermissions", "1", "8388608"));
        check("unbound permission request", true,
            log.contains("E/from jni: RuntimePermissionJNI::requestRuntimePermissions() failed!\n"));
        RecordingPermissions permissions = new RecordingPermissions();
        log = logOf(() -> {
            call("requestRuntimePermissions", "1", "8388608");
            call("requestRuntimePermissions", "2", "8388608");
        });
        check("requests", List.of("requestRuntimePermissions|1|8388608", "requestRuntimePermissions|2|8388608"),
            Recorder.take());
        check("answers", "permission 1 true;permission 2 false", NativeProbe.heard());
        check("handed to the callback", true, log.contains(
            "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback\n"));
        NativeProbe.listenPermissions(false);
        log = logOf(() -> permissions.nativeNotifyGranted(1, true));
        check("an answer without a callback is dropped", "", NativeProbe.heard());
        check("and not handed on", false, log.contains("notify to callback"));
        check("but logged", true,
            log.contains("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,C++11\n"));
    }

    private static void advertEventsReachListenersInOrder() {
        AdsManager ads = new AdsManager();
        NativeProbe.listenAds();
        ads.onLoadedSuccess(8);
        ads.onAdsOpened(4);
        ads.onAdsClosed(4);
        ads.onAdsClicked(8);
        ads.onLoadedSuccess(16);
        ads.onOtherEvent();
        // Through the platform side and back: a desktop JVM has no advert network, so the load fails.
        call("preloadAds", "4");
        check("advert events", String.join(";", "callback loaded 8", "delegate loaded 8", "callback expanded 4",
            "delegate expanded 4", "callback collapsed 4", "delegate collapsed 4", "callback clicked 8",
            "delegate clicked 8", "callback failed 4 ''", "delegate failed 4 ''"), NativeProbe.heard());
        // An interstitial asked for is not shown, and its failure is told, so the interlude need not wait it out.
        check("an interstitial is not shown", "false", call("showAds", "4"));
        check("its load fails", "callback failed 4 '';delegate failed 4 ''", NativeProbe.heard());
    }

    private static void thePicturesFolderIsTheUsers() throws IOException {
        if (System.getenv("XDG_PICTURES_DIR") != null || System.getenv("XDG_CONFIG_HOME") != null) {
            return; // the environment names the folder itself
        }
        String home = System.getProperty("user.home");
        File fresh = Files.createTempDirectory("home").toFile();
        System.setProperty("user.home", fresh.getPath());
        try {
            QMSystemFunction system = new QMSystemFunction("/nonexistent");
            check("a fresh account's pictures folder is made", true, new File(system.getSdCardPath()).isDirectory());
            File settings = new File(fresh, ".config/user-dirs.dirs");
            settings.getParentFile().mkdirs();
            Files.writeString(settings.toPath(), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
            check("the folder the settings name", fresh.getPath() + "/Fotos", system.getSdCardPath());
            system.destroy();
        } finally {
            System.setProperty("user.home", home);
        }
    }

    /** The advert service, recording what the game asks of it before answering as a desktop JVM does. */
    static final class RecordingAds extends AdsManager {
        @Override public void preLoadAds(int kind) {
            Recorder.record("preLoadAds", kind);
            super.preLoadAds(kind);
        }

        @Override public boolean showAds(int kind) {
            Recorder.record("showAds", kind);
            return super.showAds(kind);
        }
    }

    // The game hosted as the launch activity hosts it: the start-up caches the more-games page, the loading screen
    // asks for no advert, and the home screen, once the loading's 6 s are over, asks for the banner.
    private static void theGameRunsInTheEnginesWindow(String resources, String writable) {
        RecordingSystemFunction platform = new RecordingSystemFunction();
        new RecordingAds();
        Recorder.take();
        check("frames run in the window", 3, LaunchActivity.nativeRun(resources, writable, 3));
        check("the loading screen's calls", List.of("cacheMoreGame"), Recorder.take());
        int toTheHomeScreen = 480;
        check("frames run to the home screen", toTheHomeScreen,
            LaunchActivity.nativeRun(resources, writable, toTheHomeScreen));
        check("the home screen's calls", List.of("cacheMoreGame", "showAds|8"), Recorder.take());
        NativeProbe.heard();
        platform.destroy();

        // The start-up names the game's own privacy page, a shipped file, which the opener lets through.
        String page = call("privacyPage");
        check("the start-up names the privacy page", true, page.startsWith("file:") || page.startsWith("http"));
        List<String> opened = new ArrayList<>();
        LaunchActivity.opener = opened::add;
        call("openUrl", page);
        check("the privacy page opens", List.of(page), opened);
    }
}
