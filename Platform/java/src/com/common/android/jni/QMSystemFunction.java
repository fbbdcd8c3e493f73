package com.common.android.jni;

import com.common.android.LaunchActivity;
import java.io.File;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** What the game asks of the platform side, on a desktop JVM: pages through the opener, mail through xdg-email. */
public class QMSystemFunction {
    private final String assets;

    /** Binds the game to this object; `assets` is the folder of the packaged resources. */
    public QMSystemFunction(String assets) {
        this.assets = assets;
        nativeInit();
    }

    /** Unbinds it: the game's calls fall back to doing nothing. */
    public void destroy() {
        nativeDestroy();
    }

    private native void nativeInit();

    private native void nativeDestroy();

    public void sendMailByIntent(String subject, String body) {
        mail(subject, body, null);
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        mail(subject, body, new File(assets, asset).getPath());
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        mail(subject, body, file);
    }

    public void popAlertDialog(String text) {
        System.err.println("Alert: " + text);
    }

    public void makeToast(String text) {
        System.err.println("Toast: " + text);
    }

    /** The opener fetches the page when it shows it. */
    public void cacheMoreGame() {}

    public void showMoreGame() {
        LaunchActivity.openURL("market://search?q=pub:Quillaby");
    }

    public void rating() {
        go2MarketDetail("com.quillaby.fare");
    }

    public void go2MarketDetail(String id) {
        LaunchActivity.openURL("market://details?id=" + id);
    }

    public void contactUs() {
        mail("Quill Fare", "", null);
    }

    /**
     * The user's pictures folder, made when a fresh account lacks it: $XDG_PICTURES_DIR, else the one the desktop's
     * folder settings name, else ~/Pictures.
     */
    public String getSdCardPath() {
        String home = System.getProperty("user.home");
        String pictures = System.getenv("XDG_PICTURES_DIR");
        if (pictures == null || pictures.isEmpty()) {
            pictures = configuredPictures(home);
        }
        if (pictures == null) {
            pictures = home + "/Pictures";
        }
        new File(pictures).mkdirs();
        return pictures;
    }

    /** The pictures folder in user-dirs.dirs, given as "$HOME/..." or a full path; null when it names none. */
    private static String configuredPictures(String home) {
        String config = System.getenv("XDG_CONFIG_HOME");
        File settings = new File(config != null && !config.isEmpty() ? config : home + "/.config", "user-dirs.dirs");
        String key = "XDG_PICTURES_DIR=\"";
        try {
            for (String line : Files.readAllLines(settings.toPath())) {
                if (!line.startsWith(key) || !line.endsWith("\"") || line.length() <= key.length()) {
                    continue;
                }
                String folder = line.substring(key.length(), line.length() - 1);
                if (folder.startsWith("$HOME/")) {
                    return home + folder.substring(5);
                }
                if (folder.startsWith("/")) {
                    return folder;
                }
            }
        } catch (IOException e) {
            // No settings: the usual folder.
        }
        return null;
    }

    public boolean checkNetworkAvailable() {
        try {
            for (NetworkInterface face : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (face.isUp() && !face.isLoopback()) {
                    return true;
                }
            }
            return false;
        } catch (SocketException e) {
            return true;
        }
    }

    public boolean isTabletAvailable() {
        return true;
    }

    public float densityScale() {
        return 1f;
    }

    /** Desktop JVMs have no news feed. */
    public void newsBlast() {}

    /** Desktop galleries watch the pictures folder themselves. */
    public void refreshDCIM(String file) {}

    public int listAssetFiles(String folder) {
        File[] files = new File(assets, folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    private static void mail(String subject, String body, String attachment) {
        List<String> command = new ArrayList<>(List.of("xdg-email", "--subject", subject, "--body", body));
        if (attachment != null) {
            command.addAll(List.of("--attach", attachment));
        }
        try {
            new ProcessBuilder(command).inheritIO().start();
        } catch (IOException e) {
            System.err.println("Cannot write mail: " + e.getMessage());
        }
    }
}
