#pragma once
// Requests to the promotion and picture servers over the engine's HTTP client. Every request ends in exactly one
// of its two callbacks, on the main thread in a later frame, unless a status 200 answer carries a tag the
// request kind does not expect (then neither runs). Callbacks hold what they need weakly: they may run after
// the screen that asked has gone.

#include "helpers/SingleInstance.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qe {
class Texture2D;
struct HttpResponse;
} // namespace qe

class HttpManager : public SingleInstance<HttpManager>
{
public:
    using TextCallback = std::function<void(const std::string& body)>;
    using PictureCallback = std::function<void(qe::Texture2D* texture)>;
    using FailureCallback = std::function<void()>;

    // Connecting may take this long; the whole transfer at most this plus the read limit.
    static constexpr int kConnectSeconds = 5;
    static constexpr int kReadSeconds = 24;
    // The largest answer taken; far more than any list or picture of the server needs.
    static constexpr int64_t kMostBodyBytes = 8 * 1024 * 1024;
    // The longest side of a picture that is decoded.
    static constexpr int kMostPictureSide = 4096;

    // Success hears the whole body of a status 200 answer that is a JSON object whose "ret" is 0 or missing.
    void sendGetRequest(const std::string& url, const std::string& tag, TextCallback success, FailureCallback failure);
    // The same as a POST with an empty body.
    void sendPostRequest(const std::string& url, const std::string& tag, TextCallback success, FailureCallback failure);
    // The picture callback hears the decoded texture. A picture that decodes is also written to `savePath`
    // (when not empty, format by its extension); one that does not calls the failure callback and writes nothing.
    void sendGetImage(const std::string& url, const std::string& tag, PictureCallback picture, FailureCallback failure,
                      const std::string& savePath);

private:
    friend class SingleInstance<HttpManager>;
    HttpManager();

    void sendText(bool post, const std::string& url, const std::string& tag, TextCallback success,
                  FailureCallback failure);
    static bool transferFailed(const qe::HttpResponse* response);
    static void onText(const qe::HttpResponse& response, const TextCallback& success, const FailureCallback& failure);
    static void onPicture(const qe::HttpResponse& response, const PictureCallback& picture,
                          const FailureCallback& failure, const std::string& savePath);
};
