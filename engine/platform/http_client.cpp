/*
 * Sends HTTP requests with libcurl on up to three worker threads, one to a lane, and answers them
 * on the main thread. `send` stamps a request with the time and queues it in its lane; the worker
 * passes it to `exchange` and stores the response, and `deliverReplies` later matches that to its
 * caller by number and runs the call-back. `sendAndWait` skips the lanes and runs `exchange` on
 * the calling thread.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {
namespace {

constexpr int kMaxRedirects = 4;
constexpr int kPollMillis = 1000;

struct Job {
    HttpRequest request;
    // The timeout runs from here, so waiting in the lane uses it up: with 10 s allowed and 4 s in
    // the queue, 6 s are left for the exchange.
    std::chrono::steady_clock::time_point sent;
    std::filesystem::path trusted;
    std::uint64_t number = 0; ///< in its lane

    std::chrono::steady_clock::time_point deadline() const { return sent + request.timeout; }
};

HttpResponse timedOutUnsent(HttpRequest request) {
    return {.request = std::move(request), .error = "Timed out before it could be sent"};
}

// A line break inside a line would start another header, so such a line is refused, as are ":x"
// (no name) and "abc" (no colon).
bool isHeaderLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    return colon != 0 && colon != std::string::npos && line.find_first_of("\r\n") == std::string::npos;
}

std::size_t appendBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error. A body of
    // exactly the limit still passes.
    if (body.size() + count > HttpClient::kMaxReplyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

/// Goes through the multi interface only because that can be woken when the caller gives up.
CURLcode transfer(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is unregistered before the handle that it wakes is cleaned up.
    // A wake-up that comes just before the poll is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, kPollMillis, nullptr);

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // No message means that the transfer did not finish, as after a stop. The result is copied
    // here because the message does not outlive the handle's removal.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse exchange(Job job, const std::stop_token& stop) {
    using std::chrono::milliseconds;
    const milliseconds left =
        std::chrono::duration_cast<milliseconds>(job.deadline() - std::chrono::steady_clock::now());
    // Curl reads a timeout of 0 as no limit, so it must not get that far. The cast cuts fractions:
    // 0.4 ms left counts as late.
    if (left <= milliseconds(0))
        return timedOutUnsent(std::move(job.request));
    HttpResponse response{std::move(job.request)};
    // Refers to the request inside the response, which outlives the transfer; curl does not copy
    // the posted body.
    const HttpRequest& request = response.request;

    // The empty value takes away the header with which curl would hold back a larger post until
    // the server agrees.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.headers) {
        if (isHeaderLine(line))
            lines = curl_slist_append(lines, line.c_str());
    }
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(lines, curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.trusted.empty()) {
        set(CURLOPT_CAINFO, job.trusted.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(request.connectTimeout, left).count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, appendBody);
    set(CURLOPT_WRITEDATA, &response.body);
    // Only the other branch follows redirects; a post answered with 302 comes back as failed, with
    // "HTTP status 302".
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, long{kMaxRedirects});
    }

    const CURLcode result = transfer(easy.get(), stop);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (!response.succeeded)
        response.error = result == CURLE_OK ? "HTTP status " + std::to_string(status) : curl_easy_strerror(result);
    return response;
}

/// A worker that makes its exchanges in order. Targets and call-backs never leave the main thread.
class Lane {
public:
    void send(Job job, Ref<Object> target, HttpClient::CallBack callBack) {
        // Never reset, not even by `cancel`, so a number is not used twice in a lane.
        job.number = ++sent;
        callers.push_back({job.number, std::move(target), std::move(callBack)});
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        // The thread starts with the first request, and again with the first after `cancel`.
        if (!worker.joinable())
            worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
        changed.notify_all();
    }

    void deliver() {
        giveUpLateJobs();
        // Counted first, so that a request sent by a call-back is answered in a later frame.
        for (std::size_t count = finishedCount(); count > 0 && finishedCount() > 0; --count) {
            Finished done = takeFinished();
            // Searched by number, since replies can overtake: if 2 runs out of time while 1 is
            // under way, 2 is finished first.
            const auto caller = std::ranges::find(callers, done.number, &Caller::number);
            // Taken out before the call, because the call-back may send or cancel and so change
            // `callers`. The copy keeps the target alive meanwhile.
            const Caller taken = std::move(*caller);
            callers.erase(caller);
            taken.callBack(done.response);
        }
    }

    bool waitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        // Each caller without a reply is missing from `finished`, so equal sizes mean that all are
        // in. A lane with no callers passes at once.
        return changed.wait_until(lock, deadline, [this] { return finished.size() == callers.size(); });
    }

    void cancel() {
        // Stops and joins the old thread, which ends a transfer under way. Only then can the
        // queues be cleared without the lock, which the worker needs to finish.
        worker = {};
        jobs.clear();
        finished.clear();
        callers.clear();
    }

private:
    struct Caller {
        std::uint64_t number = 0;
        Ref<Object> target;
        HttpClient::CallBack callBack;
    };

    struct Finished {
        std::uint64_t number = 0;
        HttpResponse response;
    };

    /// A request whose time is up while it waits for its turn is answered at once, not when the lane gets to it.
    void giveUpLateJobs() {
        const auto now = std::chrono::steady_clock::now();
        const std::scoped_lock lock(mutex);
        for (auto job = jobs.begin(); job != jobs.end();) {
            if (job->deadline() > now) {
                ++job;
                continue;
            }
            finished.push_back({job->number, timedOutUnsent(std::move(job->request))});
            job = jobs.erase(job);
        }
    }

    std::size_t finishedCount() {
        const std::scoped_lock lock(mutex);
        return finished.size();
    }

    // Needs a finished reply. Only the main thread removes them, so a count it has just read still
    // holds here.
    Finished takeFinished() {
        const std::scoped_lock lock(mutex);
        Finished done = std::move(finished.front());
        finished.pop_front();
        return done;
    }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // When stopped with jobs left the wait still gives true, hence the second test.
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs.front());
            // Once out of the queue, the job can no longer be answered by `giveUpLateJobs` as
            // well.
            jobs.pop_front();
            lock.unlock();
            const std::uint64_t number = job.number;
            HttpResponse response = exchange(std::move(job), stop);
            lock.lock();
            finished.push_back({number, std::move(response)});
            changed.notify_all();
        }
    }

    std::uint64_t sent = 0;
    std::deque<Caller> callers;
    // Guards `jobs` and `finished`; `sent` and `callers` belong to the main thread.
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::deque<Finished> finished;
    // Last, so that it is destroyed first: its thread is joined while the lock and queues still
    // exist.
    std::jthread worker;
};

} // namespace

struct HttpClient::State {
    enum LaneOf { kGets, kPosts, kPostsInBackground, kLanes };
    std::array<Lane, kLanes> lanes;
    std::filesystem::path trusted;

    Job job(HttpRequest request) const { return {std::move(request), std::chrono::steady_clock::now(), trusted}; }
    Lane& laneOf(const HttpRequest& request) {
        if (request.method == HttpRequest::Method::Get)
            return lanes[kGets];
        return lanes[request.inBackground ? kPostsInBackground : kPosts];
    }
};

HttpClient::HttpClient() : state(std::make_unique<State>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Defined here, where `State` is complete. It joins the workers, and requests still unanswered get
// no call-back.
HttpClient::~HttpClient() = default;

HttpClient& httpClient() {
    static HttpClient instance;
    return instance;
}

void HttpClient::setTrustedCertificates(std::filesystem::path file) {
    // Each job carries its own copy of the path, so this affects only requests sent later.
    state->trusted = std::move(file);
}

void HttpClient::send(HttpRequest request, Ref<Object> target, CallBack callBack) {
    // Chosen before the request is moved away.
    Lane& lane = state->laneOf(request);
    lane.send(state->job(std::move(request)), std::move(target), std::move(callBack));
}

HttpResponse HttpClient::sendAndWait(HttpRequest request) {
    // The empty token never stops, so only the reply, an error or the timeout ends the wait.
    return exchange(state->job(std::move(request)), {});
}

void HttpClient::deliverReplies() {
    for (Lane& lane : state->lanes)
        lane.deliver();
}

bool HttpClient::waitForReplies(std::chrono::milliseconds patience) {
    // One deadline for all lanes: of 2 s, a first lane that takes 1.5 s leaves 0.5 s for the
    // others.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    return std::ranges::all_of(state->lanes, [&](Lane& lane) { return lane.waitUntil(deadline); });
}

void HttpClient::cancelAll() {
    for (Lane& lane : state->lanes)
        lane.cancel();
}

} // namespace engine
