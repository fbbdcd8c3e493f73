/*
 * Takes a server answer in two passes, then reads members with defaults. A plain character scan
 * bounds the nesting first, and only a body that passes it reaches RapidJSON. The readers report
 * no errors, so a caller cannot tell a missing number from a real 0.
 */
#include "server/ServerJson.h"

namespace server_json {

namespace {

// No answer of the server nests deeper than a few levels.
constexpr int kDeepestNesting = 32;

bool nestsTooDeep(const std::string& body)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that an escaped quote does not end the string
                // and expose its brackets to the count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

bool parseObject(const std::string& body, rapidjson::Document& doc)
{
    if (nestsTooDeep(body)) {
        return false;
    }
    doc.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    return !doc.HasParseError() && doc.IsObject();
}

int readInt(const rapidjson::Value& object, const char* key)
{
    auto member = object.FindMember(key);
    // IsInt is false for 1.5 and for 3000000000, so both read as 0.
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

std::string readString(const rapidjson::Value& object, const char* key)
{
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return {};
    }
    // The explicit length keeps NUL characters inside the string.
    return {member->value.GetString(), member->value.GetStringLength()};
}

} // namespace server_json
