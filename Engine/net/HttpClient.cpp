/*
 * Runs HTTP requests on one detached worker thread and hands the responses back on the thread that
 * calls dispatchResponses. send keeps the callback under a new id and queues a Job with the same
 * id; the worker runs the job on a curl multi handle and queues an Answer, which dispatchResponses
 * matches to its callback. Both threads share one Shared object. Its mutex guards incoming,
 * answers and stop, while the waiting map and the settings have no lock, so send,
 * dispatchResponses and the setters must stay on one thread.
 */
#include "net/HttpClient.h"

#include "core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace qe {

namespace {

constexpr int kDefaultConnectSeconds = 30;
constexpr int kDefaultReadSeconds = 60;
constexpr int64_t kDefaultMaxBodyBytes = 32 * 1024 * 1024;
constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 1000;

bool speaksHttp(const std::string& url)
{
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

// What the worker needs to run one request; no callback crosses to the worker.
struct Job
{
    uint64_t id = 0;
    HttpRequest::Method method = HttpRequest::Method::Get;
    std::string url, body, caPath;
    std::vector<std::string> headers;
    int connectSeconds = 0, readSeconds = 0;
    int64_t maxBytes = 0;
};

// curl keeps raw pointers to the body, header list, error buffer and this object itself, so it is
// held by unique_ptr and must outlive its easy handle.
struct Transfer
{
    uint64_t id = 0;
    std::string postBody;
    curl_slist* headers = nullptr;
    HttpResponse response;
    int64_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t collectBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The limit itself is still allowed: with a limit of 10 and 8 bytes stored, 2 more pass and 3
    // more abort.
    if (static_cast<int64_t>(transfer->response.body.size() + bytes) > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
    return bytes;
}

} // namespace

struct HttpClient::Shared
{
    struct Answer
    {
        uint64_t id;
        HttpResponse response;
    };

    // Between the threads.
    std::mutex mutex;
    std::vector<Job> incoming;
    std::vector<Answer> answers;
    bool stop = false;
    // Raised by send and lowered by whichever thread queues the answer, hence atomic.
    std::atomic<int> inFlight{0};
    CURLM* multi = nullptr;

    // Main thread only.
    struct Waiting
    {
        std::string tag;
        uint64_t sentFrame;
        std::function<void(const HttpResponse&)> callback;
    };
    std::map<uint64_t, Waiting> waiting;
    uint64_t nextId = 1;
    uint64_t frame = 0;
    int connectSeconds = kDefaultConnectSeconds;
    int readSeconds = kDefaultReadSeconds;
    int64_t maxBytes = kDefaultMaxBodyBytes;
    std::string caPath;

    Shared()
    {
        static std::once_flag once;
        // curl's global setup has to come before its other calls and is needed once per process.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    ~Shared() { curl_multi_cleanup(multi); }

    void answer(uint64_t id, HttpResponse response)
    {
        std::lock_guard lock(mutex);
        answers.push_back({id, std::move(response)});
        --inFlight;
    }

    CURL* start(const Job& job, std::map<CURL*, std::unique_ptr<Transfer>>& transfers)
    {
        CURL* easy = curl_easy_init();
        if (!easy) {
            // The failure is queued as an ordinary answer, so the callback still runs and inFlight
            // still falls.
            HttpResponse failed;
            failed.error = "cannot start a transfer";
            answer(job.id, std::move(failed));
            return nullptr;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->id = job.id;
        transfer->maxBytes = job.maxBytes;
        transfer->postBody = job.body;
        for (const std::string& header : job.headers) {
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.caPath.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAPATH, job.caPath.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectSeconds));
        // CURLOPT_TIMEOUT covers the whole request, connecting included, so the two limits are
        // added: 30 and 60 seconds give 90.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(job.connectSeconds + job.readSeconds));
        // Stops early when the server announces too large a body; collectBody catches those whose
        // size was not known beforehand.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBytes));
        // Keeps curl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        if (job.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // curl does not copy this body, so it points into the Transfer and not into the Job,
            // which is gone after this round of the loop.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        }
        curl_multi_add_handle(multi, easy);
        transfers[easy] = std::move(transfer);
        return easy;
    }

    void finish(CURL* easy, CURLcode code, std::map<CURL*, std::unique_ptr<Transfer>>& transfers)
    {
        // Takes the Transfer out of the map but keeps it alive until this method returns.
        auto node = transfers.extract(easy);
        Transfer& transfer = *node.mapped();
        HttpResponse& response = transfer.response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Means only that the transfer went through: a 404 answer also succeeds, with status 404.
        response.succeeded = code == CURLE_OK;
        if (!response.succeeded) {
            // The size check comes first, because curl itself would only report a failed write.
            response.error = transfer.tooLarge        ? "the answer is larger than allowed"
                             : transfer.error[0] != 0 ? transfer.error
                                                      : curl_easy_strerror(code);
            // Drops a partly received body, so a failed response carries none.
            response.body.clear();
        }
        // The header list is freed last, since the easy handle refers to it until its cleanup.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer.headers);
        answer(transfer.id, std::move(response));
    }

    // The worker's loop: starts what came in, moves the transfers on, hands finished ones over.
    void run()
    {
        std::map<CURL*, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stop) {
                    break;
                }
                jobs.swap(incoming);
            }
            for (const Job& job : jobs) {
                start(job, transfers);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    // The result is passed by value, since the message is no longer valid once
                    // finish removes the handle.
                    finish(message->easy_handle, message->data.result, transfers);
                }
            }
            // Sleeps until there is network activity, a wakeup or the time limit. A wakeup sent
            // just before this call is not lost: it makes the poll return at once.
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        }
        // Transfers cut off by stop are released without an answer.
        for (auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(transfer->headers);
        }
    }
};

HttpClient* HttpClient::getInstance()
{
    static HttpClient* instance = new HttpClient();
    return instance;
}

HttpClient::HttpClient() : shared_(std::make_shared<Shared>())
{
    // The thread holds its own reference to Shared, so it can outlive the client; the last owner
    // to let go destroys the multi handle.
    std::thread([shared = shared_] { shared->run(); }).detach();
}

HttpClient::~HttpClient()
{
    shared_->waiting.clear(); // callbacks belong to the main thread
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    // Sent after the flag is set; the other way round, the worker could wake, see no stop and
    // sleep again.
    curl_multi_wakeup(shared_->multi);
}

void HttpClient::send(HttpRequest request)
{
    Shared& s = *shared_;
    uint64_t id = s.nextId++;
    s.waiting[id] = {request.tag, s.frame, std::move(request.callback)};
    ++s.inFlight;
    if (!speaksHttp(request.url)) {
        HttpResponse refused;
        refused.error = "only http and https addresses are requested";
        // Even a refusal goes through the queue, so the callback never runs inside send.
        s.answer(id, std::move(refused));
        return;
    }
    // The settings are copied into the job, so a later change affects only requests sent after it,
    // and the worker never reads the main thread's fields.
    Job job{id,
            request.method,
            std::move(request.url),
            std::move(request.body),
            s.caPath,
            std::move(request.headers),
            s.connectSeconds,
            s.readSeconds,
            s.maxBytes};
    {
        std::lock_guard lock(s.mutex);
        s.incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(s.multi);
}

void HttpClient::dispatchResponses()
{
    Shared& s = *shared_;
    ++s.frame;
    std::vector<Shared::Answer> ready;
    {
        std::lock_guard lock(s.mutex);
        // An answer is only taken in a frame after the one its request was sent in.
        auto later = std::stable_partition(s.answers.begin(), s.answers.end(), [&s](const Shared::Answer& a) {
            auto it = s.waiting.find(a.id);
            return it == s.waiting.end() || it->second.sentFrame < s.frame;
        });
        ready.assign(std::make_move_iterator(s.answers.begin()), std::make_move_iterator(later));
        s.answers.erase(s.answers.begin(), later);
    }
    // The lock is released by now: a callback that calls send takes the same mutex and would
    // otherwise deadlock.
    for (Shared::Answer& a : ready) {
        auto it = s.waiting.find(a.id);
        if (it == s.waiting.end()) {
            continue;
        }
        // Moved out and erased before the call, so the callback runs once and may add to the map
        // by sending again.
        Shared::Waiting waiting = std::move(it->second);
        s.waiting.erase(it);
        a.response.tag = waiting.tag;
        if (waiting.callback) {
            waiting.callback(a.response);
        }
    }
}

int HttpClient::pending() const
{
    // A request stops counting when its answer is queued, which is before its callback has run.
    return shared_->inFlight.load();
}

void HttpClient::setConnectTimeout(int seconds)
{
    shared_->connectSeconds = seconds;
}
int HttpClient::connectTimeout() const
{
    return shared_->connectSeconds;
}
void HttpClient::setReadTimeout(int seconds)
{
    shared_->readSeconds = seconds;
}
int HttpClient::readTimeout() const
{
    return shared_->readSeconds;
}
void HttpClient::setMaxBodyBytes(int64_t bytes)
{
    shared_->maxBytes = bytes;
}
void HttpClient::setCaPath(const std::string& path)
{
    shared_->caPath = path;
}

} // namespace qe
