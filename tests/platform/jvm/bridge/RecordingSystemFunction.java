package bridge;

import com.common.android.jni.QMSystemFunction;

/** The platform side's system functions, recording instead of acting. */
class RecordingSystemFunction extends QMSystemFunction {
    static final String PICTURES = "/tmp/Bilder/Gr\u00fc\u00dfe \ud834\udd1e";
    boolean throwing;

    RecordingSystemFunction() {
        super("/nonexistent");
    }

    @Override public void sendMailByIntent(String subject, String body) { Recorder.record("sendMailByIntent", subject, body); }
    @Override public void sendEmailAndAssetPic(String s, String b, String a) { Recorder.record("sendEmailAndAssetPic", s, b, a); }
    @Override public void sendEmailAndFilePic(String s, String b, String f) { Recorder.record("sendEmailAndFilePic", s, b, f); }
    @Override public void popAlertDialog(String text) { Recorder.record("popAlertDialog", text); }
    @Override public void makeToast(String text) { Recorder.record("makeToast", text); }
    @Override public void cacheMoreGame() { Recorder.record("cacheMoreGame"); }
    @Override public void showMoreGame() { Recorder.record("showMoreGame"); }
    @Override public void rating() { Recorder.record("rating"); }
    @Override public void go2MarketDetail(String id) { Recorder.record("go2MarketDetail", id); }
    @Override public void contactUs() { Recorder.record("contactUs"); }
    @Override public String getSdCardPath() { Recorder.record("getSdCardPath"); return PICTURES; }
    @Override public boolean checkNetworkAvailable() { Recorder.record("checkNetworkAvailable"); return false; }
    @Override public boolean isTabletAvailable() { Recorder.record("isTabletAvailable"); return false; }
    @Override public void newsBlast() { Recorder.record("newsBlast"); }
    @Override public void refreshDCIM(String file) { Recorder.record("refreshDCIM", file); }
    @Override public int listAssetFiles(String folder) { Recorder.record("listAssetFiles", folder); return 7; }

    @Override public float densityScale() {
        Recorder.record("densityScale");
        if (throwing) {
            throw new IllegalStateException("no display");
        }
        return 2.5f;
    }
}
