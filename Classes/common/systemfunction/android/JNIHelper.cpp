/*
 * Keeps the process's JavaVM and gives each thread its JNIEnv, on which the class, object and
 * reference helpers rest. init must succeed first; until then getJNIEnv returns null and the
 * helpers return null or do nothing. Classes and objects come back as global references, which the
 * caller releases with deleteGlobalRef.
 */
#include "systemfunction/android/JNIHelper.h"

#include "systemfunction/android/JavaText.h"
#include "systemfunction/android/JniLog.h"

#include <fmt/format.h>

JavaVM* JNIHelper::stJavaVM = nullptr;

namespace {

JNIHelper* instance = nullptr;

// Detaches a thread that getJNIEnv attached, when the thread ends, so the VM does not wait for it.
struct AttachedThread
{
    bool attached = false;
    ~AttachedThread()
    {
        if (attached && JNIHelper::stJavaVM) {
            JNIHelper::stJavaVM->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread attachedThread;

} // namespace

JNIHelper* JNIHelper::getInstance()
{
    if (!instance) {
        instance = new JNIHelper();
    }
    return instance;
}

JNIHelper::~JNIHelper()
{
    // From here on getJNIEnv returns null, and threads that end later skip their detach.
    stJavaVM = nullptr;
    if (instance == this) {
        instance = nullptr;
    }
}

void JNIHelper::init(JNIEnv* env)
{
    if (!env || env->GetJavaVM(&stJavaVM) != JNI_OK) {
        stJavaVM = nullptr;
        jniLog("get JavaVM Failed!");
    }
}

JNIEnv* JNIHelper::getJNIEnv()
{
    if (!stJavaVM) {
        return nullptr;
    }
    void* env = nullptr;
    jint state = stJavaVM->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (state != JNI_EDETACHED) {
        return nullptr;
    }
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    if (stJavaVM->AttachCurrentThread(&env, &arguments) != JNI_OK) {
        return nullptr;
    }
    // Set only for threads attached here, so a thread that Java itself started is not detached
    // when it ends.
    attachedThread.attached = true;
    return static_cast<JNIEnv*>(env);
}

// Takes over the local reference: it is deleted even when no global one could be made, so the
// caller must not use `object` afterwards.
jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object)
{
    if (!env || !object) {
        return nullptr;
    }
    jobject global = env->NewGlobalRef(object);
    env->DeleteLocalRef(object);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject object)
{
    return makeGlobalRef(getJNIEnv(), object);
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object)
{
    if (env && object) {
        env->DeleteGlobalRef(object);
    }
}

void JNIHelper::deleteGlobalRef(jobject object)
{
    deleteGlobalRef(getJNIEnv(), object);
}

jclass JNIHelper::getJClass(const std::string& name)
{
    JNIEnv* env = getJNIEnv();
    if (!env) {
        return nullptr;
    }
    jclass local = env->FindClass(name.c_str());
    if (clearJavaException(env, name.c_str()) || !local) {
        return nullptr;
    }
    return static_cast<jclass>(makeGlobalRef(env, local));
}

jobject JNIHelper::getJObject(jclass type)
{
    JNIEnv* env = getJNIEnv();
    if (!env || !type) {
        return nullptr;
    }
    // AllocObject runs no constructor, so the object's fields hold Java's default values.
    jobject local = env->AllocObject(type);
    if (clearJavaException(env, "AllocObject") || !local) {
        return nullptr;
    }
    return makeGlobalRef(env, local);
}

jobject JNIHelper::getJObject(const std::string& name)
{
    jclass type = getJClass(name);
    jobject object = getJObject(type);
    // The object keeps its class alive, so the class reference can go. A class that was not found
    // passes through both calls as null.
    deleteGlobalRef(type);
    return object;
}

bool clearJavaException(JNIEnv* env, const char* during)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the calls below, since JNI forbids most calls while an exception is
    // pending; `thrown` keeps the exception for the description.
    env->ExceptionClear();
    std::string description = "?";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    // Describing must not leave an exception of its own behind.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (text) {
        description = fromJavaString(env, text);
    }
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(thrown);
    jniLog(fmt::format("Java exception in {}, cleared: {}", during, description));
    return true;
}
