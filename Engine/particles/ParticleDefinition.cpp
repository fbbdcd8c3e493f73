/*
 * Turns the XML text of a property list into a ParticleDefinition. load fetches the file's text
 * and hands it to parse, which walks the keys of the top dictionary and looks each one up in a
 * table of setters. A setter reads the element after the key in the form its field wants and
 * writes it into a definition that starts out with the defaults. Values are stored without a range
 * check, so users of the result must handle odd ones themselves.
 */
#include "particles/ParticleDefinition.h"

#include "core/Log.h"
#include "storage/FileUtils.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

namespace qe {

namespace {

// One value of the property list, read as whatever the key wants.
struct PlistValue
{
    pugi::xml_node node;

    // Booleans are empty elements whose tag is the value, so they are told by name. Other elements
    // are read from their text; text that is no number gives 0.
    float number() const
    {
        std::string_view tag = node.name();
        if (tag == "true") {
            return 1;
        }
        if (tag == "false") {
            return 0;
        }
        return std::strtof(node.child_value(), nullptr);
    }
    bool flag() const { return number() != 0; }
    std::string text() const { return node.child_value(); }
    Color4F color() const
    {
        // Starts at zero so that a short list still gives a defined colour: "1 0.5" yields 1, 0.5,
        // 0, 0.
        Color4F c{0, 0, 0, 0};
        std::istringstream in(text());
        in >> c.r >> c.g >> c.b >> c.a;
        return c;
    }
};

using Setter = std::function<void(ParticleDefinition&, const PlistValue&)>;

// Makes a setter for a plain numeric field. The cast to the field's type drops the fraction for an
// int, so 99.9 becomes 99 in maxParticles.
template <class T> Setter real(T ParticleDefinition::*field)
{
    return [field](ParticleDefinition& d, const PlistValue& v) { d.*field = static_cast<T>(v.number()); };
}

const std::map<std::string, Setter, std::less<>>& setters()
{
    using D = ParticleDefinition;
    using V = PlistValue;
    // Built once, at the first call. The transparent std::less<> lets parse look up a string_view
    // without making a string for each key.
    static const std::map<std::string, Setter, std::less<>> table = {
        {"texture", [](D& d, const V& v) { d.texture = v.text(); }},
        {"maxParticles", real(&D::maxParticles)},
        {"duration", real(&D::duration)},
        {"emissionRate", real(&D::emissionRate)},
        {"life", real(&D::life)},
        {"lifeVar", real(&D::lifeVar)},
        {"mode", [](D& d, const V& v) { d.mode = v.number() == 1 ? ParticleMode::Radius : ParticleMode::Gravity; }},
        {"angle", real(&D::angle)},
        {"angleVar", real(&D::angleVar)},
        {"speed", real(&D::speed)},
        {"speedVar", real(&D::speedVar)},
        {"gravityX", [](D& d, const V& v) { d.gravity.x = v.number(); }},
        {"gravityY", [](D& d, const V& v) { d.gravity.y = v.number(); }},
        {"radialAccel", real(&D::radialAccel)},
        {"radialAccelVar", real(&D::radialAccelVar)},
        {"tangentialAccel", real(&D::tangentialAccel)},
        {"tangentialAccelVar", real(&D::tangentialAccelVar)},
        {"startRadius", real(&D::startRadius)},
        {"startRadiusVar", real(&D::startRadiusVar)},
        {"endRadius", real(&D::endRadius)},
        {"endRadiusVar", real(&D::endRadiusVar)},
        {"rotatePerSecond", real(&D::rotatePerSecond)},
        {"rotatePerSecondVar", real(&D::rotatePerSecondVar)},
        {"sourceVarX", [](D& d, const V& v) { d.sourceVar.x = v.number(); }},
        {"sourceVarY", [](D& d, const V& v) { d.sourceVar.y = v.number(); }},
        {"startSize", real(&D::startSize)},
        {"startSizeVar", real(&D::startSizeVar)},
        {"endSize", real(&D::endSize)},
        {"endSizeVar", real(&D::endSizeVar)},
        {"startSpin", real(&D::startSpin)},
        {"startSpinVar", real(&D::startSpinVar)},
        {"endSpin", real(&D::endSpin)},
        {"endSpinVar", real(&D::endSpinVar)},
        {"startColor", [](D& d, const V& v) { d.startColor = v.color(); }},
        {"startColorVar", [](D& d, const V& v) { d.startColorVar = v.color(); }},
        {"endColor", [](D& d, const V& v) { d.endColor = v.color(); }},
        {"endColorVar", [](D& d, const V& v) { d.endColorVar = v.color(); }},
        {"blendAdditive", [](D& d, const V& v) { d.blendAdditive = v.flag(); }},
        {"positionType",
         [](D& d, const V& v) {
             int t = static_cast<int>(v.number());
             // Numbers other than 1 and 2 fall back to Free.
             d.positionType = t == 1 ? ParticlePositionType::Relative
                                     : (t == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free);
         }},
        {"autoRemove", [](D& d, const V& v) { d.autoRemove = v.flag(); }},
    };
    return table;
}

} // namespace

std::optional<ParticleDefinition> ParticleDefinition::parse(const std::string& text, const std::string& name)
{
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        log("particle definition {}: {} at offset {}", name, parsed.description(), parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        log("particle definition {}: no <plist><dict>", name);
        return std::nullopt;
    }
    ParticleDefinition definition;
    // Only direct children of the dictionary are visited. The default parsing of pugixml drops
    // comments and blank text between elements, so the next sibling of a key is an element. A key
    // at the very end has no value and is skipped; of duplicate keys the last one wins.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        auto setter = setters().find(std::string_view(key.child_value()));
        if (value && setter != setters().end()) {
            setter->second(definition, PlistValue{value});
        }
    }
    return definition;
}

} // namespace qe

namespace qe {

std::optional<ParticleDefinition> ParticleDefinition::load(const std::string& path)
{
    // A file that can't be read is reported here, while malformed text is logged by parse, with
    // the path as its label.
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(path);
    if (!text) {
        FileUtils::getInstance()->reportMissing(path);
        return std::nullopt;
    }
    return parse(*text, path);
}

} // namespace qe
