/*
 * Checks the promotion requests from building their URLs to reading the answers and naming the
 * cached pictures. Network tests start a local server, register routes, send a request and then
 * pump the client's responses until a callback has run or a limit has passed; the parsing, URL and
 * file name tests call their functions directly. The server settings, the bundle id and the
 * client's certificate folder are shared state, so tests that change them set them again before
 * they end.
 */
#include "common/promotion_server.h"

#include "server/HttpConst.h"
#include "server/HttpManager.h"
#include "server/PictureCache.h"

#include "net/HttpClient.h"
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

// The outcome of one text request: which callback ran, and the body the success heard.
struct Outcome
{
    bool success = false;
    bool failure = false;
    std::string body;
    // Stays false when a request ends without a callback, in which case pump runs to its limit.
    bool ended() const { return success || failure; }
};

class PromotionServerTest : public ::testing::Test
{
protected:
    // Runs the main thread's share of frames until the outcome is known or the limit has passed.
    static double pump(const Outcome& outcome, double limitSeconds = 10)
    {
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        while (!outcome.ended() && elapsed() < limitSeconds) {
            // Callbacks are delivered from this call, on the test's own thread, so the outcome
            // needs no lock. Without it a finished request would go unheard.
            qe::HttpClient::getInstance()->dispatchResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The elapsed time lets a caller check a deadline; a wait that ran out shows in ended()
        // still being false.
        return elapsed();
    }
    // Turns the pair of callbacks into one value by blocking until either has run. A caller that
    // expects silence passes a short limit, since it waits the whole of it.
    static Outcome get(const std::string& url, const std::string& tag = "json", double limitSeconds = 10)
    {
        Outcome outcome;
        HttpManager::getInstance()->sendGetRequest(
            url, tag, [&outcome](const std::string& body) { outcome.success = true, outcome.body = body; },
            [&outcome] { outcome.failure = true; });
        pump(outcome, limitSeconds);
        return outcome;
    }
};

TEST_F(PromotionServerTest, RequestUrlsCarryTheBaseThePathAndTheThreePairsJoinedByDoubledAmpersands)
{
    // The bundle id is shared by the whole process, so the old value is kept here and put back at
    // the end.
    std::string bundle = HttpConst::bundleIn_ANDROID;
    HttpConst::bundleIn_ANDROID = "com.example.cook";
    HttpConst::setServerUrls("https://promo.example:8443", "");
    const std::string query = "?studioName=BWK&&platform=32&&bundleId=com.example.cook";
    EXPECT_EQ(HttpConst::getListIconUrl(), "https://promo.example:8443/project/getNewListIcon" + query);
    EXPECT_EQ(HttpConst::getAllIconUrl(), "https://promo.example:8443/project/getNewListAllIcon" + query);
    EXPECT_EQ(HttpConst::getFullImgUrl(), "https://promo.example:8443/project/getNewFullImg" + query);
    EXPECT_EQ(HttpConst::getOneIconUrl(), "https://promo.example:8443/project/getNewOneIcon" + query);
    HttpConst::setServerUrls("", "");
    HttpConst::bundleIn_ANDROID = bundle;
}

TEST_F(PromotionServerTest, SplitAppendsThePiecesWithoutAnEmptyLastOne)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Only an empty piece at the end is dropped: "a/b/" gives two pieces, while the leading slash
    // of "/icons/x.png" still gives an empty first one.
    for (const Case& c : std::vector<Case>{{"a/b/c", {"a", "b", "c"}},
                                           {"a/b/", {"a", "b"}},
                                           {"/icons/x.png", {"", "icons", "x.png"}},
                                           {"", {}},
                                           {"plain", {"plain"}}}) {
        // The entry already present shows that pieces are appended rather than replacing the
        // contents, so the comparison starts after it.
        std::vector<std::string> out{"kept"};
        HttpConst::SplitString(c.text, out, "/");
        EXPECT_EQ(std::vector<std::string>(out.begin() + 1, out.end()), c.pieces) << c.text;
    }
}

TEST_F(PromotionServerTest, ListAnswersSkipWhatIsNotAnAppAndReadWrongTypesAsMissing)
{
    // Of five entries the number, the string and the null are skipped, which leaves the first and
    // the last object.
    std::vector<IconData> apps = HttpConst::dealListData(
        R"({"ret":0,"data":[{"id":7,"appname":"Pancakes","appinfo":"Flip!","storeurl":"market://details?id=p",
            "moregameicon":"/icons/p.png","platform":32,"studio":"BWK","bundleId":"com.p"},
            3, "text", null,
            {"id":"8","appname":5,"platform":2.5,"storeurl":"https://store.example/q"}]})");
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].id, 7);
    EXPECT_EQ(apps[0].appname, "Pancakes");
    EXPECT_EQ(apps[0].appinfo, "Flip!");
    EXPECT_EQ(apps[0].storeurl, "market://details?id=p");
    EXPECT_EQ(apps[0].moregameicon, "/icons/p.png");
    EXPECT_EQ(apps[0].platform, 32);
    EXPECT_EQ(apps[0].studio, "BWK");
    EXPECT_EQ(apps[0].bundleId, "com.p");
    // The id is the string "8", the name a number and the platform 2.5, so each reads as its
    // default, and the well-typed store address beside them is still kept.
    EXPECT_EQ(apps[1].id, 0);
    EXPECT_EQ(apps[1].appname, "");
    EXPECT_EQ(apps[1].platform, 0);
    EXPECT_EQ(apps[1].storeurl, "https://store.example/q");

    // Each of these gives an empty list: a non-zero ret, no entries, data that is not an array,
    // text that is not JSON, an array at the top, and text after the object.
    for (const char* empty : {R"({"ret":1,"data":[{"id":1}]})", R"({"data":[]})", R"({"data":{"id":1}})", "not json",
                              "[{\"id\":1}]", R"({"ret":0,"data":[{"id":1}]} trailing)"}) {
        EXPECT_TRUE(HttpConst::dealListData(empty).empty()) << empty;
    }
}

TEST_F(PromotionServerTest, PictureAndSingleAppAnswersReadTheirDataObject)
{
    // This answer carries no ret and is read all the same.
    ImgData img = HttpConst::dealImgData(R"({"data":{"id":3,"storeurl":"https://store.example/s","platform":32,
        "studio":"BWK","bundleId":"com.s","netcross":1,"hfilePath":"/full/h.png","vfilePath":"/full/v.png"}})");
    EXPECT_EQ(img.id, 3);
    EXPECT_EQ(img.storeurl, "https://store.example/s");
    EXPECT_EQ(img.platform, 32);
    EXPECT_EQ(img.studio, "BWK");
    EXPECT_EQ(img.bundleId, "com.s");
    EXPECT_EQ(img.netcross, 1);
    EXPECT_EQ(img.hfilePath, "/full/h.png");
    EXPECT_EQ(img.vfilePath, "/full/v.png");
    // A non-zero ret, or data that is not an object, leaves the result at its defaults.
    EXPECT_EQ(HttpConst::dealImgData(R"({"ret":2,"data":{"id":3}})").id, 0);
    EXPECT_EQ(HttpConst::dealImgData(R"({"data":[1]})").hfilePath, "");
    EXPECT_EQ(HttpConst::dealOneIconData(R"({"data":{"appname":"Soup","id":4}})").appname, "Soup");
}

TEST_F(PromotionServerTest, TextAnswersEndInTheRightCallback)
{
    PromotionServer server;
    // The brackets balance, so this is well-formed JSON and depth is what sets it apart from the
    // plain array below. A parser that recursed once per level could exhaust the stack on it.
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Here the top level is an object, so looking at the first character alone would not turn it
    // away.
    std::string deepInside = R"({"data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case
    {
        const char* what;
        std::string body;
        int status;
        bool success;
    };
    // Success takes an accepted status, a body that is one whole JSON object, and a ret that is 0
    // or reads as missing. In the shallow case the brackets inside the string must not count as
    // nesting, and in the last case the percent signs must arrive unchanged.
    const std::vector<Case> cases = {
        {"ret 0", R"({"ret":0,"data":[]})", 200, true},
        {"no ret counts as 0", R"({"data":[]})", 200, true},
        {"ret of another type reads as missing", R"({"ret":"1"})", 200, true},
        {"ret 1", R"({"ret":1})", 200, false},
        {"not JSON", "<html>oops</html>", 200, false},
        {"an array", "[]", 200, false},
        {"a string", "\"ok\"", 200, false},
        {"empty", "", 200, false},
        {"trailing text", R"({"ret":0} and more)", 200, false},
        {"deep nesting", deep, 200, false},
        {"deep nesting inside an object", deepInside, 200, false},
        {"shallow nesting", R"({"data":[[[[{"a":[1]}]]]],"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", 200, true},
        {"server error", R"({"ret":0})", 500, false},
        {"not found", R"({"ret":0})", 404, false},
        {"format text", R"({"ret":0,"data":"%s%n%s%n"})", 200, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        server.json("/case" + std::to_string(i), cases[i].body, cases[i].status);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        Outcome outcome = get(server.base() + "/case" + std::to_string(i));
        EXPECT_EQ(outcome.success, cases[i].success) << cases[i].what;
        EXPECT_EQ(outcome.failure, !cases[i].success) << cases[i].what;
        // Only the success callback carries a body, which must equal the served text byte for
        // byte.
        if (outcome.success) {
            EXPECT_EQ(outcome.body, cases[i].body) << cases[i].what;
        }
    }
}

TEST_F(PromotionServerTest, AnAnswerWithAnotherTagEndsSilently)
{
    PromotionServer server;
    server.json("/x", R"({"ret":0})");
    Outcome outcome = get(server.base() + "/x", "img", 1.5);
    EXPECT_FALSE(outcome.ended());
    // The single hit shows that the request did reach the server, so the silence comes from how
    // the answer is handled.
    EXPECT_EQ(server.hits("/x"), 1);
}

TEST_F(PromotionServerTest, EndlessAndHugeBodiesFailInBoundedMemory)
{
    PromotionServer server;
    server.endless("/endless");
    // The answer is valid apart from its 10 MiB of padding, so size is the only reason for it to
    // fail.
    server.json("/huge", R"({"ret":0,"pad":")" + std::string(10 * 1024 * 1024, 'x') + "\"}");
    // This body has no end, so the request can finish only when the client gives up.
    EXPECT_TRUE(get(server.base() + "/endless", "json", 30).failure);
    EXPECT_TRUE(get(server.base() + "/huge", "json", 30).failure);
}

TEST_F(PromotionServerTest, OnlyHttpAndHttpsAreSpokenRedirectsIncluded)
{
    PromotionServer server;
    server.redirect("/tofile", "file:///etc/passwd");
    server.json("/fine", R"({"ret":0})");
    server.redirect("/tofine", "/fine");
    // The file scheme is refused both as a redirect target and as the first URL. The last check
    // shows that redirects as such are followed, so the first failure is not simply a refusal to
    // redirect.
    EXPECT_TRUE(get(server.base() + "/tofile").failure);
    EXPECT_TRUE(get("file:///etc/passwd").failure);
    EXPECT_TRUE(get("").failure);
    EXPECT_TRUE(get(server.base() + "/tofine").success);
}

TEST_F(PromotionServerTest, APostSendsAnEmptyBody)
{
    PromotionServer server;
    // Starting from a non-empty text makes the final comparison prove that the handler ran and saw
    // an empty body.
    std::string received = "unset";
    server.routes().Post("/post", [&received](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        res.set_content(R"({"ret":0})", "application/json");
    });
    Outcome outcome;
    HttpManager::getInstance()->sendPostRequest(
        server.base() + "/post", "json", [&](const std::string&) { outcome.success = true; },
        [&] { outcome.failure = true; });
    pump(outcome);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(received, "");
}

TEST_F(PromotionServerTest, TlsWithAnUntrustedCertificateFailsAndWithATrustedOneSucceeds)
{
    PromotionServer server(true);
    server.json("/secure", R"({"ret":0})");
    EXPECT_TRUE(get(server.base() + "/secure").failure);
    // The handshake breaks off before an HTTP request is sent, so the server has nothing to count.
    EXPECT_EQ(server.hits("/secure"), 0);
    // The client is shared, so the folder is set for this one request and changed again before the
    // result is checked.
    qe::HttpClient::getInstance()->setCaPath(server.certificateFolder());
    Outcome trusted = get(server.base() + "/secure");
    qe::HttpClient::getInstance()->setCaPath("");
    EXPECT_TRUE(trusted.success);
}

TEST_F(PromotionServerTest, WithoutServerSettingsEachRequestFailsOnTheNextFrame)
{
    HttpConst::setServerUrls("", "");
    ASSERT_EQ(HttpConst::urlHead, "");
    Outcome outcome;
    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getAllIconUrl(), "json", [&](const std::string&) { outcome.success = true; },
        [&] { outcome.failure = true; });
    // The failure must not run inside sendGetRequest: the caller gets control back first and hears
    // of it at the next dispatch.
    EXPECT_FALSE(outcome.ended());
    qe::HttpClient::getInstance()->dispatchResponses();
    EXPECT_TRUE(outcome.failure);
}

TEST_F(PromotionServerTest, AServerThatNeverAnswersFailsWithinThirtySeconds)
{
    PromotionServer server;
    server.stall("/never");
    Outcome outcome;
    HttpManager::getInstance()->sendGetRequest(
        server.base() + "/never", "json", [&](const std::string&) { outcome.success = true; },
        [&] { outcome.failure = true; });
    // The limit of 40 s lies above the 30 s being checked, so a late failure is measured instead
    // of being cut off by the wait.
    double seconds = pump(outcome, 40);
    EXPECT_TRUE(outcome.failure);
    EXPECT_LT(seconds, 30);
}

TEST_F(PromotionServerTest, CacheFilesAreKeptOnlyUnderPlainNamesThatAreNotTheGamesOwn)
{
    std::string writable = qe::FileUtils::getInstance()->getWritablePath();
    // Only the last component of the path names the file, and a slash at the end is ignored.
    EXPECT_EQ(PictureCache::fileFor("/icons/app_1-b.png"), writable + "app_1-b.png");
    EXPECT_EQ(PictureCache::fileFor("icons/app.png/"), writable + "app.png");
    // Refused are paths without a name, names starting with a dot, the listed names of the game's
    // own files whatever their case, and names with a character such as a question mark,
    // backslash, space or percent sign.
    for (const char* refused :
         {"", "/", "/icons/..", "/icons/.hidden.png", "/icons/cron.png", "/x/fileImage.png", "/x/eatCorn.png",
          "/x/settings.json", "/x/CRON.PNG", "/x/a.png?v=2", "/x/a\\..\\b.png", "/x/a b.png", "/x/%2e%2e"}) {
        EXPECT_EQ(PictureCache::fileFor(refused), "") << refused;
    }
}

TEST_F(PromotionServerTest, APicturePathCannotMoveTheRequestToAnotherHost)
{
    const std::string base = "http://pics.example:8080";
    // The first argument stays at the front unchanged, and the second can supply the slash that a
    // relative picture path lacks.
    EXPECT_EQ(PictureCache::pictureUrl(base, "", "/icons/a.png"), base + "/icons/a.png");
    EXPECT_EQ(PictureCache::pictureUrl(base, "/", "full/a.png"), base + "/full/a.png");
    EXPECT_EQ(PictureCache::pictureUrl(base + "/static", "", "/a.png"), base + "/static/a.png");
    // None of these starts with a slash, so joined directly they would run on into the host and
    // port. With "@" in front, the base's host would read as user information and the text after
    // it as the host.
    for (const char* moved : {"@evil.example/x.png", ".evil.example/x.png", ":9/x.png", "\\@evil.example/x.png"}) {
        EXPECT_EQ(PictureCache::pictureUrl(base, "", moved), "") << moved;
    }
    // Without a base even a complete address is refused, so a picture path cannot choose the host
    // by itself.
    EXPECT_EQ(PictureCache::pictureUrl("", "", "http://evil.example/x.png"), "");
}

} // namespace
