/*
 * Binds native code to one Java object and calls its methods by position. bind() stores the class,
 * the method ids and finally the object; the call functions pick an id by the index its name had
 * in the caller's table. Each call is followed by clearJavaException, since a pending exception
 * would make later JNI calls on that thread invalid. release() returns the peer to the unbound
 * state, and bind() uses it both first and on failure.
 */
#include "systemfunction/android/JavaPeer.h"

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JavaText.h"
#include "systemfunction/android/JniLog.h"

bool JavaPeer::bind(JNIEnv* env, jobject object, std::span<const JavaMethod> methods, const char* noClass)
{
    // Ids are appended below, so a second bind without this would leave the old ids at the front
    // and shift the indexes, besides leaking the old references.
    release(env);
    jclass type = object ? env->GetObjectClass(object) : nullptr;
    if (!type) {
        jniLog(noClass);
        return false;
    }
    // Method ids stay valid while the class is loaded, which this global reference ensures. The
    // local reference in `type` is gone afterwards.
    class_ = static_cast<jclass>(JNIHelper::makeGlobalRef(env, type));
    for (const JavaMethod& wanted : methods) {
        jmethodID id = env->GetMethodID(class_, wanted.name, wanted.signature);
        // A missing method leaves NoSuchMethodError pending.
        if (clearJavaException(env, wanted.name) || !id) {
            jniLog(wanted.missing);
            release(env);
            return false;
        }
        methods_.push_back(id);
        names_.push_back(wanted.name);
    }
    // Made directly, because makeGlobalRef would delete the reference passed in, and that one
    // belongs to the caller.
    object_ = env->NewGlobalRef(object);
    if (!object_) {
        jniLog("Cache stSFJava Failed!");
        release(env);
        return false;
    }
    return true;
}

void JavaPeer::release(JNIEnv* env)
{
    JNIHelper::deleteGlobalRef(env, object_);
    JNIHelper::deleteGlobalRef(env, class_);
    object_ = nullptr;
    class_ = nullptr;
    methods_.clear();
    names_.clear();
}

void JavaPeer::callVoid(JNIEnv* env, size_t index, const std::vector<jvalue>& args)
{
    env->CallVoidMethodA(object_, method(index), args.data());
    clearJavaException(env, nameOf(index));
}

bool JavaPeer::callBoolean(JNIEnv* env, size_t index, const std::vector<jvalue>& args, bool fallback)
{
    jboolean answer = env->CallBooleanMethodA(object_, method(index), args.data());
    // The returned value means nothing once the method threw, so the exception is checked before
    // the answer is used.
    return clearJavaException(env, nameOf(index)) ? fallback : answer != JNI_FALSE;
}

int JavaPeer::callInt(JNIEnv* env, size_t index, const std::vector<jvalue>& args, int fallback)
{
    jint answer = env->CallIntMethodA(object_, method(index), args.data());
    return clearJavaException(env, nameOf(index)) ? fallback : answer;
}

float JavaPeer::callFloat(JNIEnv* env, size_t index, const std::vector<jvalue>& args, float fallback)
{
    jfloat answer = env->CallFloatMethodA(object_, method(index), args.data());
    return clearJavaException(env, nameOf(index)) ? fallback : answer;
}

std::string JavaPeer::callString(JNIEnv* env, size_t index, const std::vector<jvalue>& args)
{
    auto answer = static_cast<jstring>(env->CallObjectMethodA(object_, method(index), args.data()));
    std::string text = clearJavaException(env, nameOf(index)) ? "" : fromJavaString(env, answer);
    env->DeleteLocalRef(answer);
    return text;
}
