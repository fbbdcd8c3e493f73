#pragma once
// The process's Java VM and the references native code keeps to Java objects.

#include <jni.h>

#include <string>

class JNIHelper
{
public:
    static JNIHelper* getInstance();
    // Forgets the VM.
    virtual ~JNIHelper();
    // Records the VM of `env`; a log line when it cannot be had.
    virtual void init(JNIEnv* env);

    // The calling thread's environment, attaching the thread as "NativeThread" when it is not yet attached (and
    // detaching it again when the thread ends). Null without a recorded VM or when attaching fails.
    static JNIEnv* getJNIEnv();

    // A global reference to the object; the local reference is deleted.
    static jobject makeGlobalRef(JNIEnv* env, jobject object);
    static jobject makeGlobalRef(jobject object);
    // Null is ignored.
    static void deleteGlobalRef(JNIEnv* env, jobject object);
    static void deleteGlobalRef(jobject object);

    // A global reference to the named class ("com/example/Name"), or null.
    static jclass getJClass(const std::string& name);
    // A new object of the class, made without running a constructor, as a global reference; or null.
    static jobject getJObject(jclass type);
    static jobject getJObject(const std::string& name);

    static JavaVM* stJavaVM;

private:
    JNIHelper() = default;
};

// Logs and clears a pending Java exception (a failed lookup, a method that threw); true when there was one.
bool clearJavaException(JNIEnv* env, const char* during);
