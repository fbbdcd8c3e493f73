/*
 * Sends text and picture requests through the engine's shared HTTP client and turns each answer
 * into one of the caller's callbacks. The callbacks travel inside the request's own closure, so
 * the manager keeps no list of open requests. When an answer comes, transferFailed logs it and
 * judges the transfer, and the handlers then test status, tag and content in that order. Text must
 * be a JSON object with a zero status field, and a picture must decode before it is handed on.
 */
#include "server/HttpManager.h"
#include "server/PictureSize.h"
#include "server/ServerJson.h"

#include "core/Log.h"
#include "net/HttpClient.h"
#include "render/Image.h"
#include "render/Texture2D.h"

#include <fmt/format.h>

namespace {

const char* const kFailedLine = "网络请求失败";
constexpr long kStatusOk = 200;

void call(const HttpManager::FailureCallback& failure)
{
    // Calling an empty std::function throws, so a caller may leave the failure callback out.
    if (failure) {
        failure();
    }
}

// A picture body decoded, when it is PNG or JPEG of a sensible size.
qe::Ref<qe::Image> decodePicture(const std::vector<char>& body)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    PictureSize size;
    // The size is read and limited before decoding, so an oversized picture costs no decoding
    // memory: 4096 x 4096 passes, 4097 x 10 is refused.
    if (!PictureSize::read(bytes, body.size(), size) || size.width > HttpManager::kMostPictureSide ||
        size.height > HttpManager::kMostPictureSide) {
        return nullptr;
    }
    qe::Ref<qe::Image> image = qe::create<qe::Image>();
    if (!image || !image->initWithData(bytes, body.size())) {
        return nullptr;
    }
    return image;
}

} // namespace

HttpManager::HttpManager()
{
    // The limits are set on the shared client when the manager is first created, so they also hold
    // for other users of that client.
    qe::HttpClient* client = qe::HttpClient::getInstance();
    client->setConnectTimeout(kConnectSeconds);
    // A server that never finishes its answer must not hold the child's screen for long.
    client->setReadTimeout(kReadSeconds);
    client->setMaxBodyBytes(kMostBodyBytes);
}

void HttpManager::sendGetRequest(const std::string& url, const std::string& tag, TextCallback success,
                                 FailureCallback failure)
{
    sendText(false, url, tag, std::move(success), std::move(failure));
}

void HttpManager::sendPostRequest(const std::string& url, const std::string& tag, TextCallback success,
                                  FailureCallback failure)
{
    sendText(true, url, tag, std::move(success), std::move(failure));
}

void HttpManager::sendText(bool post, const std::string& url, const std::string& tag, TextCallback success,
                           FailureCallback failure)
{
    qe::HttpRequest request;
    request.method = post ? qe::HttpRequest::Method::Post : qe::HttpRequest::Method::Get;
    request.url = url;
    request.tag = tag;
    // The callbacks are moved into the closure and live as long as the request. The handler is
    // static, so the closure needs no pointer to the manager.
    request.callback = [success = std::move(success), failure = std::move(failure)](const qe::HttpResponse& r) {
        onText(r, success, failure);
    };
    qe::HttpClient::getInstance()->send(std::move(request));
}

void HttpManager::sendGetImage(const std::string& url, const std::string& tag, PictureCallback picture,
                               FailureCallback failure, const std::string& savePath)
{
    qe::HttpRequest request;
    request.url = url;
    request.tag = tag;
    request.callback = [picture = std::move(picture), failure = std::move(failure),
                        savePath](const qe::HttpResponse& r) { onPicture(r, picture, failure, savePath); };
    qe::HttpClient::getInstance()->send(std::move(request));
}

// Judges the transfer alone; the status code is only logged, and both handlers compare it with 200
// themselves.
bool HttpManager::transferFailed(const qe::HttpResponse* response)
{
    if (!response) {
        qe::log("{}", kFailedLine);
        return true;
    }
    if (!response->tag.empty()) {
        qe::log("{} completed", response->tag);
    }
    qe::log("response code: {}", response->status);
    qe::log("response code: {}", fmt::format("HTTP Status Code: {}, tag = {}", response->status, response->tag));
    if (!response->succeeded) {
        qe::log("{}", kFailedLine);
        qe::log("response failed");
        qe::log("error buffer: {}", response->error);
        return true;
    }
    return false;
}

void HttpManager::onText(const qe::HttpResponse& response, const TextCallback& success, const FailureCallback& failure)
{
    // The transfer test stands first because it also writes the log, which would be lost if a bad
    // status ended the condition early.
    if (transferFailed(&response) || response.status != kStatusOk) {
        call(failure);
        return;
    }
    if (response.tag != "json") {
        return;
    }
    // The body is parsed here just to check its status; the receiver gets the plain text and
    // parses it again.
    std::string body(response.body.begin(), response.body.end());
    rapidjson::Document doc;
    // Only an object is an answer; one without "ret" counts as 0.
    bool answer = server_json::parseObject(body, doc);
    int ret = answer ? server_json::readInt(doc, "ret") : 0;
    fmt::print("status is : {}\n", ret);
    // An unreadable body leaves the status at 0, so the status alone would let it through as a
    // success.
    if (!answer || ret != 0) {
        call(failure);
    } else if (success) {
        success(body);
    }
}

void HttpManager::onPicture(const qe::HttpResponse& response, const PictureCallback& picture,
                            const FailureCallback& failure, const std::string& savePath)
{
    if (transferFailed(&response) || response.status != kStatusOk) {
        call(failure);
        return;
    }
    if (response.tag != "img") {
        return;
    }
    qe::Ref<qe::Image> image = decodePicture(response.body);
    // The local references keep image and texture alive during the callback; a receiver that needs
    // the texture longer must hold it itself.
    qe::Ref<qe::Texture2D> texture = image ? qe::create<qe::Texture2D>(*image) : nullptr;
    if (texture) {
        qe::log("picture of {} x {} arrived", image->width(), image->height());
        if (picture) {
            picture(texture);
        }
    } else {
        call(failure);
    }
    // This tests the image, not the texture, so a decoded picture is saved even when no texture
    // could be made. Saving comes last, after the picture has been handed on.
    if (image && !savePath.empty()) {
        image->saveToFile(savePath);
    }
}
