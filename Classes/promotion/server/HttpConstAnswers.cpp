// Parsing the promotion server's answers into records.
#include "server/HttpConst.h"
#include "server/ServerJson.h"

#include <fmt/format.h>

using server_json::readInt;
using server_json::readString;

namespace {

// The object "data" of an answer whose "ret" is 0 (missing counts as 0), or null.
const rapidjson::Value* answerData(const rapidjson::Document& doc, bool parsed)
{
    // Members may be looked up only in an object, so an unparsed body is not read. Its status
    // prints as 0 all the same, which is why the test below asks for both.
    int ret = parsed ? readInt(doc, "ret") : 0;
    fmt::print("status is : {}\n", ret);
    if (!parsed || ret != 0) {
        return nullptr;
    }
    auto data = doc.FindMember("data");
    // The pointer leads into the document and is valid only while the caller keeps that document.
    // The kind of value is not checked here: a list needs an array, the others an object.
    return data == doc.MemberEnd() ? nullptr : &data->value;
}

// The caller must pass an object. The list and the single-icon answer share this mapping, so a new
// key is added once for both.
IconData iconOf(const rapidjson::Value& app)
{
    IconData icon;
    icon.appname = readString(app, "appname");
    icon.appinfo = readString(app, "appinfo");
    icon.storeurl = readString(app, "storeurl");
    icon.moregameicon = readString(app, "moregameicon");
    icon.platform = readInt(app, "platform");
    icon.studio = readString(app, "studio");
    icon.bundleId = readString(app, "bundleId");
    icon.id = readInt(app, "id");
    return icon;
}

} // namespace

std::vector<IconData> HttpConst::dealListData(const std::string& body)
{
    rapidjson::Document doc;
    bool parsed = server_json::parseObject(body, doc);
    const rapidjson::Value* data = answerData(doc, parsed);
    std::vector<IconData> icons;
    if (!data || !data->IsArray()) {
        return icons;
    }
    for (const rapidjson::Value& app : data->GetArray()) {
        // Elements that are not objects are skipped and the rest keep their order: an object, a
        // number and an object give two icons.
        if (app.IsObject()) {
            icons.push_back(iconOf(app));
        }
    }
    return icons;
}

ImgData HttpConst::dealImgData(const std::string& body)
{
    rapidjson::Document doc;
    bool parsed = server_json::parseObject(body, doc);
    const rapidjson::Value* data = answerData(doc, parsed);
    ImgData img;
    if (!data || !data->IsObject()) {
        // The default record has empty paths and zero ids, so the caller sees a failed answer as a
        // promotion without a picture.
        return img;
    }
    img.platform = readInt(*data, "platform");
    img.storeurl = readString(*data, "storeurl");
    img.studio = readString(*data, "studio");
    img.bundleId = readString(*data, "bundleId");
    img.id = readInt(*data, "id");
    img.netcross = readInt(*data, "netcross");
    // createHttpImg picks this path for a landscape or square screen and the next one for
    // portrait.
    img.hfilePath = readString(*data, "hfilePath");
    img.vfilePath = readString(*data, "vfilePath");
    return img;
}

IconData HttpConst::dealOneIconData(const std::string& body)
{
    rapidjson::Document doc;
    bool parsed = server_json::parseObject(body, doc);
    const rapidjson::Value* data = answerData(doc, parsed);
    // An array is refused even if it holds one app; the result is then a default icon.
    return data && data->IsObject() ? iconOf(*data) : IconData{};
}
