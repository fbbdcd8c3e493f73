#pragma once
// Reading the promotion server's JSON, which is outside input: parsed without recursion (deep nesting cannot
// exhaust the stack), and a member of the wrong type reads as missing.

#include <rapidjson/document.h>

#include <string>

namespace server_json {

// True when `body` is one JSON object, nested no deeper than an answer would be; `doc` then holds it.
bool parseObject(const std::string& body, rapidjson::Document& doc);
// The integer member, or 0 when missing, of another type or out of range.
int readInt(const rapidjson::Value& object, const char* key);
// The string member, or "" when missing or of another type.
std::string readString(const rapidjson::Value& object, const char* key);

} // namespace server_json
