#include "server/ServerJson.h"

namespace server_json {

bool parseObject(const std::string& body, rapidjson::Document& doc)
{
    doc.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    return !doc.HasParseError() && doc.IsObject();
}

int readInt(const rapidjson::Value& object, const char* key)
{
    auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

std::string readString(const rapidjson::Value& object, const char* key)
{
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return {};
    }
    return {member->value.GetString(), member->value.GetStringLength()};
}

int readRet(const std::string& body)
{
    rapidjson::Document doc;
    return parseObject(body, doc) ? readInt(doc, "ret") : 0;
}

} // namespace server_json
