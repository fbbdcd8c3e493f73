#pragma once
// HTTP client: requests run on a worker thread of their own, several at once; every answer, also a failure that
// happens at once, is handed to its callback on the main thread in a later frame than the request was sent.
// Only http and https are spoken (also after a redirect); certificates are verified; bodies are capped in size.
// Quitting does not wait for the network: the worker is left to end on its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qe {

struct HttpResponse
{
    // The transfer ended with an HTTP answer (whatever its status); otherwise `error` says why not.
    bool succeeded = false;
    long status = 0;
    std::vector<char> body;
    std::string error;
    std::string tag;
};

struct HttpRequest
{
    enum class Method
    {
        Get,
        Post
    };
    Method method = Method::Get;
    std::string url;
    std::string tag;
    std::vector<std::string> headers;
    std::string body; // sent with POST
    std::function<void(const HttpResponse&)> callback;
};

class HttpClient
{
public:
    // The application's client; lives for the whole run.
    static HttpClient* getInstance();
    HttpClient();
    // Leaves requests in flight to the worker, which drops them; no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest request);

    // The main thread's share of the frame: runs the callbacks of the answers that arrived before this frame.
    // The director calls it once a frame, before input.
    void dispatchResponses();

    // Requests sent whose answer the network has not yet given (answers waiting for their frame do not count).
    int pending() const;

    // Settings for requests sent afterwards.
    void setConnectTimeout(int seconds);
    int connectTimeout() const;
    // Longest time a whole transfer may take once connected.
    void setReadTimeout(int seconds);
    int readTimeout() const;
    void setMaxBodyBytes(int64_t bytes);
    // Folder of trusted certificates; empty uses the system's default.
    void setCaPath(const std::string& path);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace qe
