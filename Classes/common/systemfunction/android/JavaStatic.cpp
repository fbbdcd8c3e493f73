/*
 * Calls static Java methods by name, without a bound object. Both public functions go through
 * callStatic, which finds the class and method on each call and then hands a callback the means to
 * make the call. The callback builds the argument, so a failed lookup creates no Java string.
 */
#include "systemfunction/android/JavaStatic.h"

#include "systemfunction/android/JNIHelper.h"
#include "systemfunction/android/JavaPeer.h"
#include "systemfunction/android/JavaText.h"

namespace {

// Calls the static void method with one argument, which `makeArgument` gives once the method is found.
template <class MakeArgument>
bool callStatic(const char* className, const char* method, const char* signature, MakeArgument makeArgument)
{
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) {
        return false;
    }
    jclass type = env->FindClass(className);
    jmethodID id = type && !env->ExceptionCheck() ? env->GetStaticMethodID(type, method, signature) : nullptr;
    bool found = !clearJavaException(env, method) && id;
    if (found) {
        // The call happens inside makeArgument, so whatever backs the argument is still alive
        // while Java runs.
        makeArgument(env, [&](jvalue argument) { env->CallStaticVoidMethodA(type, id, &argument); });
        // A method that throws still counts as found, so the result stays true.
        clearJavaException(env, method);
    }
    env->DeleteLocalRef(type);
    return found;
}

} // namespace

bool callStaticWithBoolean(const char* className, const char* method, bool value)
{
    return callStatic(className, method, "(Z)V", [&](JNIEnv*, auto call) { call(javaBool(value)); });
}

bool callStaticWithText(const char* className, const char* method, const std::string& text)
{
    return callStatic(className, method, "(Ljava/lang/String;)V", [&](JNIEnv* env, auto call) {
        JavaString string(env, text);
        // `string` deletes its local reference when this lambda ends, which is after the Java
        // method has returned.
        call(javaArg(string));
    });
}
