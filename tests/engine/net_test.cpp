#include "net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

using qe::HttpClient;
using qe::HttpRequest;
using qe::HttpResponse;

namespace {

// A loopback server on a free port, answering on its own thread.
class NetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.Get("/hello",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Get("/toftp",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/file"); });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got:" + req.body, "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override
    {
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Frames until every request has been answered and dispatched, or a limit.
    int runFrames(HttpClient& client, const std::vector<HttpResponse>& answers, size_t expected)
    {
        for (int frame = 1; frame <= 1000; ++frame) {
            client.dispatchResponses();
            if (answers.size() >= expected) {
                return frame;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

HttpRequest get(const std::string& url, const std::string& tag, std::vector<HttpResponse>& into)
{
    HttpRequest request;
    request.url = url;
    request.tag = tag;
    request.callback = [&into](const HttpResponse& r) { into.push_back(r); };
    return request;
}

} // namespace

TEST_F(NetTest, SeveralRequestsAnswerOnTheMainThreadWithStatusBodyAndTag)
{
    HttpClient client;
    std::vector<HttpResponse> answers;
    auto mainThread = std::this_thread::get_id();
    HttpRequest slow = get(url("/slow"), "slow", answers);
    slow.callback = [&](const HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back(r);
    };
    client.send(std::move(slow));
    client.send(get(url("/hello"), "json", answers));
    client.send(get(url("/missing"), "img", answers));
    HttpRequest post = get(url("/echo"), "post", answers);
    post.method = HttpRequest::Method::Post;
    post.body = "abc";
    client.send(std::move(post));
    EXPECT_EQ(client.pending(), 4);

    ASSERT_GT(runFrames(client, answers, 4), 0);
    EXPECT_EQ(client.pending(), 0);
    // The slow one was in flight while the others came back.
    EXPECT_EQ(answers.back().tag, "slow");
    std::map<std::string, HttpResponse> byTag;
    for (const HttpResponse& r : answers) {
        byTag[r.tag] = r;
    }
    EXPECT_TRUE(byTag["json"].succeeded);
    EXPECT_EQ(byTag["json"].status, 200);
    EXPECT_EQ(std::string(byTag["json"].body.begin(), byTag["json"].body.end()), "hi");
    EXPECT_EQ(byTag["img"].status, 404);
    EXPECT_EQ(std::string(byTag["post"].body.begin(), byTag["post"].body.end()), "got:abc");
    EXPECT_EQ(std::string(byTag["slow"].body.begin(), byTag["slow"].body.end()), "late");
}

TEST_F(NetTest, FailuresAlwaysAnswerInALaterFrame)
{
    // Refused before any transfer, refused by the peer, a scheme left to another program, a redirect off http,
    // an answer over the size cap.
    struct Case
    {
        std::string url;
        int64_t cap;
    };
    for (const Case& c : std::vector<Case>{{"ftp://127.0.0.1/x", 1 << 20},
                                           {"http://127.0.0.1:1/x", 1 << 20},
                                           {"file:///etc/passwd", 1 << 20},
                                           {url("/toftp"), 1 << 20},
                                           {url("/big"), 1024}}) {
        HttpClient client;
        client.setMaxBodyBytes(c.cap);
        std::vector<HttpResponse> answers;
        client.send(get(c.url, "t", answers));
        // Let the worker finish before the frame is even asked.
        for (int i = 0; i < 200 && client.pending() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(answers.empty()) << c.url;
        ASSERT_EQ(runFrames(client, answers, 1), 1) << c.url;
        EXPECT_FALSE(answers[0].succeeded) << c.url;
        EXPECT_FALSE(answers[0].error.empty()) << c.url;
        EXPECT_TRUE(answers[0].body.empty()) << c.url;
        EXPECT_EQ(answers[0].tag, "t");
    }
}

TEST_F(NetTest, ARequestSentFromACallbackWaitsForTheNextFrame)
{
    HttpClient client;
    std::vector<HttpResponse> answers;
    HttpRequest first = get("ftp://nowhere/", "first", answers);
    first.callback = [&](const HttpResponse& r) {
        answers.push_back(r);
        client.send(get("ftp://nowhere/", "second", answers));
    };
    client.send(std::move(first));
    client.dispatchResponses();
    ASSERT_EQ(answers.size(), 1u);
    client.dispatchResponses();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].tag, "second");
}

TEST_F(NetTest, DestroyingTheClientDoesNotWaitForTheNetwork)
{
    std::vector<HttpResponse> answers;
    auto begin = std::chrono::steady_clock::now();
    {
        HttpClient client;
        client.send(get(url("/slow"), "slow", answers));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(250));
    EXPECT_TRUE(answers.empty());
}
