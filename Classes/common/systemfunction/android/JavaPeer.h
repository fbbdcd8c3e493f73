#pragma once
// A Java object that native code calls: its class and the object as global references, and its methods' ids.
// The object is kept only once every method has been found, so a class that lacks one is never called at all.

#include <jni.h>

#include <span>
#include <string>
#include <vector>

struct JavaMethod
{
    const char* name;
    const char* signature;
    // The log line when the class lacks it.
    const char* missing;
};

class JavaPeer
{
public:
    // Releases what was held, then binds to `object`; false, with a log line, when its class or a method is
    // missing or the reference cannot be kept.
    bool bind(JNIEnv* env, jobject object, std::span<const JavaMethod> methods, const char* noClass);
    // Drops both references (and the ids).
    void release(JNIEnv* env);

    jobject object() const { return object_; }
    jmethodID method(size_t index) const { return index < methods_.size() ? methods_[index] : nullptr; }

    // Method `index` of the bound object (which must be there). A Java exception is logged and cleared, and the
    // call then answers `fallback`.
    void callVoid(JNIEnv* env, size_t index, const std::vector<jvalue>& args);
    bool callBoolean(JNIEnv* env, size_t index, const std::vector<jvalue>& args, bool fallback);
    int callInt(JNIEnv* env, size_t index, const std::vector<jvalue>& args, int fallback);
    float callFloat(JNIEnv* env, size_t index, const std::vector<jvalue>& args, float fallback);
    // "" for null.
    std::string callString(JNIEnv* env, size_t index, const std::vector<jvalue>& args);

private:
    const char* nameOf(size_t index) const { return index < names_.size() ? names_[index] : "?"; }

    jclass class_ = nullptr;
    jobject object_ = nullptr;
    std::vector<jmethodID> methods_;
    std::vector<const char*> names_;
};

// Arguments of a Java call.
inline jvalue javaArg(jobject value)
{
    return jvalue{.l = value};
}
inline jvalue javaBool(bool value)
{
    return jvalue{.z = static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE)};
}
inline jvalue javaInt(int value)
{
    return jvalue{.i = value};
}
inline jvalue javaLong(long long value)
{
    return jvalue{.j = static_cast<jlong>(value)};
}
