/*
 * Keeps typed settings in a map in memory and moves them to and from one JSON file. The getters
 * and setters first make sure the file has been read, then work on the map alone, and flush()
 * writes the whole map back. The index of a value's variant alternative picks the type name
 * written beside it, and load() uses that name to choose the alternative again.
 */
#include "storage/UserDefault.h"

#include "core/Log.h"
#include "storage/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace qe {

// The file is one JSON object; each member is {"type": value} so that a float stays a float.
namespace {

// Indexed by Value::index(), so the order must match the variant's alternatives: a float has index
// 2 and is written as "float". load() compares against the same words.
constexpr const char* kTypeNames[] = {"bool", "int", "float", "string"};

} // namespace

UserDefault* UserDefault::getInstance()
{
    // Never deleted, so it can still be used while other statics are being destroyed.
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::filePath() const
{
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::reload()
{
    // Values set since the last flush() are dropped here too.
    values_.clear();
    loaded_ = false;
}

void UserDefault::load()
{
    // Set before the file is read, so a missing or unreadable file counts as loaded and is not
    // tried again at each access.
    loaded_ = true;
    std::string path = filePath();
    auto text = FileUtils::getInstance()->getStringFromFile(path);
    if (!text) {
        return;
    }
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsObject()) {
        log("settings {} are unreadable; using defaults", path);
        return;
    }
    for (auto& member : doc.GetObject()) {
        // The count check also makes MemberBegin() below valid to dereference. A member of another
        // shape is skipped by itself and the rest still load.
        if (!member.value.IsObject() || member.value.MemberCount() != 1) {
            continue;
        }
        const auto& typed = *member.value.MemberBegin();
        std::string type = typed.name.GetString();
        const auto& v = typed.value;
        std::string key = member.name.GetString();
        // The type name and the JSON value must agree, or the key is left out and reads as its
        // default: {"int": 3000000000} does not fit an int and fails IsInt(). A float takes any
        // number, so {"float": 2} loads as 2.0.
        if (type == "bool" && v.IsBool()) {
            values_[key] = v.GetBool();
        } else if (type == "int" && v.IsInt()) {
            values_[key] = v.GetInt();
        } else if (type == "float" && v.IsNumber()) {
            values_[key] = static_cast<float>(v.GetDouble());
        } else if (type == "string" && v.IsString()) {
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        }
    }
}

template <class T> T UserDefault::get(const std::string& key, T defaultValue)
{
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // There is no conversion between types: a key stored as int 1 and read by getFloatForKey()
    // gives the caller's default.
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    return defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    return get(key, defaultValue);
}
int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    return get(key, defaultValue);
}
float UserDefault::getFloatForKey(const std::string& key, float defaultValue)
{
    return get(key, defaultValue);
}
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    return get(key, defaultValue);
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    // Loading comes first because a load() after the assignment would put the file's value over
    // the new one. The other setters depend on this too.
    ensureLoaded();
    values_[key] = value;
}
void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    ensureLoaded();
    values_[key] = value;
}
void UserDefault::setFloatForKey(const std::string& key, float value)
{
    ensureLoaded();
    values_[key] = value;
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    ensureLoaded();
    values_[key] = value;
}

bool UserDefault::flush()
{
    // Without this, a flush() before any other access would replace the stored settings with an
    // empty object.
    ensureLoaded();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    out.StartObject();
    for (const auto& [key, value] : values_) {
        out.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        out.StartObject();
        out.Key(kTypeNames[value.index()]);
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>) {
                    out.Bool(v);
                } else if constexpr (std::is_same_v<V, int>) {
                    out.Int(v);
                } else if constexpr (std::is_same_v<V, float>) {
                    out.Double(v);
                } else {
                    out.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
                }
            },
            value);
        out.EndObject();
    }
    out.EndObject();
    if (!FileUtils::getInstance()->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()), filePath())) {
        log("settings not saved; the game goes on with them in memory");
        return false;
    }
    return true;
}

} // namespace qe
