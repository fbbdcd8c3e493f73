#pragma once
// Static methods of the platform side's classes, looked up when called. False when the class, the method or the
// calling thread's environment cannot be had; a Java exception is logged and cleared.

#include <string>

bool callStaticWithBoolean(const char* className, const char* method, bool value);
bool callStaticWithText(const char* className, const char* method, const std::string& text);
