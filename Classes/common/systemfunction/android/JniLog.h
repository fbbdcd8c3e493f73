#pragma once
// The platform log at error priority under the tag "from jni". The host that builds the native library gives
// the one function that writes it.

#include <string_view>

void jniLog(std::string_view line);
