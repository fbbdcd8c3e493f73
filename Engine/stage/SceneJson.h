#pragma once
// Reading values out of a scene file's JSON, each carrying its place in the file, so that whatever is wrong is
// reported where it stands ("root.children[2].position: expected two numbers").

#include "core/Geometry.h"

#include <rapidjson/document.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qe::scene_json {

// What is wrong with a scene file, and where.
struct Malformed : std::runtime_error
{
    Malformed(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// A length or coordinate: points, or a percentage of the parent's size ("50%").
struct Measure
{
    float value = 0;
    bool percent = false;
    float resolve(float whole) const { return percent ? whole * value / 100.0f : value; }
};

class Field
{
public:
    Field(const rapidjson::Value& value, std::string place) : value_(value), place_(std::move(place)) {}

    const rapidjson::Value& raw() const { return value_; }
    const std::string& place() const { return place_; }
    [[noreturn]] void fail(const std::string& what) const { throw Malformed(place_, what); }

    bool has(const char* member) const { return value_.IsObject() && value_.HasMember(member); }
    Field member(const char* member) const;
    Field item(size_t index) const;
    size_t size() const; // of an array

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;
    // [x, y], or one number for both where `both` is allowed.
    Vec2 vec2(bool both = false) const;
    Measure measure() const;
    // [x, y] of measures.
    std::pair<Measure, Measure> measures() const;
    // [r, g, b] from 0 to 255, or "#rrggbb".
    Color3B color() const;
    // Each member of an object, in file order.
    std::vector<std::pair<std::string, Field>> members() const;
    void expectObject() const;
    void expectArray() const;

private:
    const rapidjson::Value& value_;
    std::string place_;
};

} // namespace qe::scene_json
