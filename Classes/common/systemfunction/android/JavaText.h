#pragma once
// Text between UTF-8 and Java strings. Java's own "modified UTF-8" differs for characters beyond U+FFFF and for
// U+0000, so text goes through UTF-16, and bytes that are not UTF-8 become U+FFFD.

#include <jni.h>

#include <string>
#include <string_view>

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// A new Java string (a local reference); null only when the VM is out of memory.
jstring newJavaString(JNIEnv* env, std::string_view text);
// "" for null.
std::string fromJavaString(JNIEnv* env, jstring text);

// A Java string for the length of one call: the local reference goes when it does.
class JavaString
{
public:
    JavaString(JNIEnv* env, const char* text) : env_(env), value_(newJavaString(env, text ? text : "")) {}
    JavaString(JNIEnv* env, const std::string& text) : env_(env), value_(newJavaString(env, text)) {}
    ~JavaString() { env_->DeleteLocalRef(value_); }
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    operator jstring() const { return value_; }

private:
    JNIEnv* env_;
    jstring value_;
};
