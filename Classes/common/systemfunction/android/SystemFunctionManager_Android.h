#pragma once
// Calls the instance methods of the platform side's system-function object. Until `init` has bound to that object
// (and after `destroy`) every call only logs and answers its fallback.

#include "systemfunction/android/JavaPeer.h"

#include <jni.h>

#include <initializer_list>
#include <string>

class SystemFunctionManager
{
public:
    static SystemFunctionManager* getInstance();
    // Deletes the instance and the references it holds (through `env`, else the calling thread's environment);
    // the next getInstance() makes a fresh one.
    static void destroy(JNIEnv* env = nullptr);

    bool init(JNIEnv* env, jobject object);

    void sendEmail(const char* subject, const char* body);
    void popAlertDialog(const char* text);
    void makeToast(const char* text);
    void cacheMoreGame();
    void showMoreGame();
    void rating();
    void go2MarketDetail(const std::string& id);
    void contactUs();
    void sendEmailAndAssetPic(const char* subject, const char* body, const char* asset);
    void sendEmailAndFilePic(const char* subject, const char* body, const char* file);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void rateUs();
    void doNewsBlast();
    void refreshDCIM(const std::string& file);
    int listAssetFiles(const std::string& folder);

private:
    SystemFunctionManager() = default;
    // The environment for a call to the Java object, or null after logging `failure`.
    JNIEnv* reach(const char* failure) const;
    void callVoid(size_t index, const char* failure);
    void callWithText(size_t index, const char* failure, std::initializer_list<const char*> texts);

    JavaPeer peer_;
};
