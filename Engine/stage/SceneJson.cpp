#include "stage/SceneJson.h"

#include <cstdlib>

namespace qe::scene_json {

Field Field::member(const char* name) const
{
    expectObject();
    auto found = value_.FindMember(name);
    if (found == value_.MemberEnd()) {
        fail(std::string("missing \"") + name + "\"");
    }
    return Field(found->value, place_.empty() ? std::string(name) : place_ + "." + name);
}

Field Field::item(size_t index) const
{
    expectArray();
    if (index >= value_.Size()) {
        fail("too few items");
    }
    return Field(value_[static_cast<rapidjson::SizeType>(index)], place_ + "[" + std::to_string(index) + "]");
}

size_t Field::size() const
{
    expectArray();
    return value_.Size();
}

float Field::number() const
{
    if (!value_.IsNumber()) {
        fail("expected a number");
    }
    return value_.GetFloat();
}

int Field::integer() const
{
    if (!value_.IsInt()) {
        fail("expected a whole number");
    }
    return value_.GetInt();
}

bool Field::boolean() const
{
    if (!value_.IsBool()) {
        fail("expected true or false");
    }
    return value_.GetBool();
}

std::string Field::string() const
{
    if (!value_.IsString()) {
        fail("expected a string");
    }
    return {value_.GetString(), value_.GetStringLength()};
}

Vec2 Field::vec2(bool both) const
{
    if (both && value_.IsNumber()) {
        float v = number();
        return {v, v};
    }
    if (!value_.IsArray() || value_.Size() != 2) {
        fail(both ? "expected a number or two numbers" : "expected two numbers");
    }
    return {item(0).number(), item(1).number()};
}

Measure Field::measure() const
{
    if (value_.IsString()) {
        std::string text = string();
        char* end = nullptr;
        float v = std::strtof(text.c_str(), &end);
        if (end == text.c_str() || std::string(end) != "%") {
            fail("expected a number or a percentage like \"50%\"");
        }
        return {v, true};
    }
    return {number(), false};
}

std::pair<Measure, Measure> Field::measures() const
{
    if (!value_.IsArray() || value_.Size() != 2) {
        fail("expected two numbers or percentages");
    }
    return {item(0).measure(), item(1).measure()};
}

Color3B Field::color() const
{
    auto channel = [this](const Field& f) {
        int v = f.integer();
        if (v < 0 || v > 255) {
            f.fail("expected 0 to 255");
        }
        return static_cast<uint8_t>(v);
    };
    if (value_.IsString()) {
        std::string text = string();
        char* end = nullptr;
        unsigned long rgb = text.size() == 7 && text[0] == '#' ? std::strtoul(text.c_str() + 1, &end, 16) : 0;
        if (!end || *end != '\0') {
            fail("expected \"#rrggbb\" or [r, g, b]");
        }
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    }
    if (!value_.IsArray() || value_.Size() != 3) {
        fail("expected \"#rrggbb\" or [r, g, b]");
    }
    return {channel(item(0)), channel(item(1)), channel(item(2))};
}

std::vector<std::pair<std::string, Field>> Field::members() const
{
    expectObject();
    std::vector<std::pair<std::string, Field>> out;
    for (auto m = value_.MemberBegin(); m != value_.MemberEnd(); ++m) {
        std::string name(m->name.GetString(), m->name.GetStringLength());
        out.emplace_back(name, Field(m->value, place_.empty() ? name : place_ + "." + name));
    }
    return out;
}

void Field::expectObject() const
{
    if (!value_.IsObject()) {
        fail("expected an object");
    }
}

void Field::expectArray() const
{
    if (!value_.IsArray()) {
        fail("expected a list");
    }
}

} // namespace qe::scene_json
