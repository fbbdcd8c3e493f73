package bridge;

/** A platform class that lacks one of the methods ("listAssetFiles"). */
class IncompleteSystemFunction {
    public void sendMailByIntent(String subject, String body) { Recorder.record("incomplete sendMailByIntent"); }
    public void popAlertDialog(String text) {}
    public void makeToast(String text) {}
    public void cacheMoreGame() {}
    public void showMoreGame() {}
    public void rating() {}
    public void go2MarketDetail(String id) {}
    public void contactUs() {}
    public void sendEmailAndAssetPic(String s, String b, String a) {}
    public void sendEmailAndFilePic(String s, String b, String f) {}
    public String getSdCardPath() { return "/incomplete"; }
    public boolean checkNetworkAvailable() { return false; }
    public boolean isTabletAvailable() { return false; }
    public float densityScale() { return 3f; }
    public void newsBlast() {}
    public void refreshDCIM(String file) {}
}
