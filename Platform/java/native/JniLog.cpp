// On a desktop JVM the platform log is standard error, one line each, marked as Android marks its error lines.

#include "systemfunction/android/JniLog.h"

#include <cstdio>

void jniLog(std::string_view line)
{
    std::fprintf(stderr, "E/from jni: %.*s\n", static_cast<int>(line.size()), line.data());
}
