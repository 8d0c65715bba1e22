// HTTP client on libcurl's multi interface: one worker thread runs every transfer, the main thread
// receives the completions through its queue.
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {
namespace {

// Runs GET requests through libcurl on one worker thread and hands the answers back on the main
// thread. HttpClient::get() stores the completion under a new id and queues a Transfer with the
// same id; run() picks it up, drives it and passes the answer to finish(). From there it goes to
// the main-thread queue, or waits in `undelivered` while no queue is set, until deliver() looks
// the completion up by id. The mutex guards only what both threads touch. Shutdown sets
// `stopping`, wakes the worker and joins it before the core is let go.
constexpr const char* kTag = "HTTP";

// curl_global_init() must come before the other libcurl calls, so the constructor runs this first;
// later clients find the work done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK)
            logf(LogLevel::Error, kTag, "cannot initialise libcurl (%s)", curl_easy_strerror(code));
    });
}

// One transfer in flight, owned by the worker.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string body;
    bool bodyTooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

// libcurl may call this many times for one answer. A piece that would pass the limit is refused
// whole: with a limit of 1000 and 900 bytes held, a piece of 200 gives 1100 and ends the transfer,
// while a piece of 100 still fits.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->request.maxBodyBytes) {
        transfer->bodyTooLong = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// The first option that fails stops the chain, and start() then reports the request as not
// started. libcurl keeps the plain pointers to the transfer and its error buffer, so the Transfer
// must stay at one address while the handle lives; moving its unique_ptr does not change that
// address.
bool configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    // Only web addresses, also after a redirect: a file:// or other scheme never reaches the disk or a
    // device.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    // A sixth redirect ends the transfer with an error.
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                static_cast<long>(request.connectTimeout.count())) == CURLE_OK;
    // This limit covers the whole transfer, connecting and redirects included, so it also cuts off
    // an answer that trickles in slowly.
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count())) ==
                   CURLE_OK;
    // Time-outs must not use signals: they would hit whatever thread is running.
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    return ok;
}

// CURLE_OK only means that the exchange completed: a 404 comes here with that result, gets the
// error "HTTP status 404" and still keeps its body. When the transfer itself failed the body is
// left out, although the status may be set, such as 200 for an answer that was too long.
HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (result == CURLE_OK) {
        response.succeeded = response.statusCode >= 200 && response.statusCode < 300;
        if (!response.succeeded) response.error = "HTTP status " + std::to_string(response.statusCode);
        response.body = std::move(transfer.body);
        return response;
    }
    // libcurl would only report a write error here, so the flag set by appendBody() supplies the
    // real reason.
    if (transfer.bodyTooLong) {
        response.error = "answer longer than " + std::to_string(transfer.request.maxBodyBytes) + " bytes";
    } else {
        // The buffer holds the more precise message but can be empty; the general text for the
        // code then stands in.
        response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
    }
    return response;
}

}  // namespace

// The client holds this state by shared_ptr so that posted tasks can hold it weakly. The worker
// uses a plain pointer, which is valid because the client's destructor joins the thread before it
// drops its reference.
struct HttpClient::Core : std::enable_shared_from_this<Core> {
    struct Finished {
        uint64_t id;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::thread worker;

    // Shared with the worker, under `mutex`.
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    MainThreadQueue* queue = nullptr;
    std::vector<Finished> undelivered;  // finished while no queue was set

    // Main thread only.
    uint64_t nextId = 1;
    // An entry lives from get() until deliver(). The worker never touches the map, so it needs no
    // lock.
    std::unordered_map<uint64_t, HttpCompletion> completions;

    // The worker has been joined by now and run() has detached its handles, as libcurl wants
    // before the multi handle is cleaned up.
    ~Core() {
        if (multi) curl_multi_cleanup(multi);
    }

    // Worker thread: hands a finished transfer to the main thread. The task
    // holds the core weakly, so it does nothing once the client is gone.
    void finish(uint64_t id, HttpResponse response) {
        // The lock is held across the check and the post, so setQueue() cannot swap the queue in
        // between: once setQueue(nullptr) returns, the worker no longer uses the old one. Callers
        // must not hold the mutex already.
        std::lock_guard<std::mutex> lock(mutex);
        if (!queue) {
            undelivered.push_back({id, std::move(response)});
            return;
        }
        post(id, std::move(response));
    }

    // Called with `mutex` held.
    void post(uint64_t id, HttpResponse response) {
        std::weak_ptr<Core> weak = weak_from_this();
        queue->post([weak, id, response = std::move(response)] {
            if (auto core = weak.lock()) core->deliver(id, response);
        });
    }

    // Main thread.
    void deliver(uint64_t id, const HttpResponse& response) {
        const auto found = completions.find(id);
        if (found == completions.end()) return;
        // The completion is moved out and its entry erased before the call, because it may call
        // get(), which adds to this map and could invalidate the iterator.
        HttpCompletion completion = std::move(found->second);
        completions.erase(found);
        if (completion) completion(response);
    }

    // A request that cannot start is still answered through finish(), so its completion is not
    // left waiting. The unique_ptr then cleans up the easy handle on return.
    void start(std::unique_ptr<Transfer> transfer, std::map<CURL*, std::unique_ptr<Transfer>>& active) {
        transfer->easy = curl_easy_init();
        if (!transfer->easy || !configure(*transfer) ||
            curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            logf(LogLevel::Warning, kTag, "cannot start GET '%s'", transfer->request.url.c_str());
            HttpResponse response;
            response.error = "the request could not be started";
            finish(transfer->id, std::move(response));
            return;
        }
        CURL* easy = transfer->easy;
        // The handle is the key because libcurl's messages name a transfer by its handle.
        active.emplace(easy, std::move(transfer));
    }

    void collectFinished(std::map<CURL*, std::unique_ptr<Transfer>>& active) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            Transfer& transfer = *found->second;
            // The result must be read before curl_multi_remove_handle(), after which the message
            // is no longer valid.
            HttpResponse response = responseOf(transfer, message->data.result);
            if (!response.succeeded) {
                logf(LogLevel::Warning, kTag, "GET '%s' failed (%s)", transfer.request.url.c_str(),
                     response.error.c_str());
            }
            curl_multi_remove_handle(multi, transfer.easy);
            finish(transfer.id, std::move(response));
            // Erasing destroys the Transfer and its easy handle, so it comes after the handle has
            // left the multi handle and after the last use of `transfer`.
            active.erase(found);
        }
    }

    void run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) break;
                // Swapping the whole list out keeps the lock short: get() never waits for
                // libcurl's work.
                fresh.swap(incoming);
            }
            for (auto& transfer : fresh) start(std::move(transfer), active);
            int running = 0;
            curl_multi_perform(multi, &running);
            collectFinished(active);
            // Sleeps until a socket is ready, libcurl's next time-out, or a
            // wake-up from get() or the destructor.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers still in flight are abandoned; their completions are dropped with the core.
        for (auto& entry : active) curl_multi_remove_handle(multi, entry.first);
    }
};

HttpClient::HttpClient(MainThreadQueue* queue) : core_(std::make_shared<Core>()) {
    initialiseCurlOnce();
    core_->queue = queue;
    core_->multi = curl_multi_init();
    if (!core_->multi) {
        logf(LogLevel::Error, kTag, "cannot create a libcurl multi handle; requests will fail");
        return;
    }
    // The queue and the multi handle are set before the thread starts, so the worker sees both
    // from its first pass.
    core_->worker = std::thread([core = core_.get()] { core->run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        core_->stopping = true;
    }
    if (core_->worker.joinable()) {
        // Without the wake-up the join could wait for the poll to run out, up to a second. A
        // wake-up sent just before the poll begins is not lost: libcurl makes the next poll return
        // at once.
        curl_multi_wakeup(core_->multi);
        core_->worker.join();
    }
}

void HttpClient::get(HttpRequest request, HttpCompletion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = core_->nextId++;
    transfer->request = std::move(request);
    // The completion is stored before the worker can see the transfer, so an answer finds its
    // entry however fast it comes.
    core_->completions.emplace(transfer->id, std::move(completion));
    // No running thread means that the constructor got no multi handle. The failure takes the same
    // way through finish() as a worker's answer.
    if (!core_->worker.joinable()) {
        HttpResponse response;
        response.error = "the HTTP client could not start";
        core_->finish(transfer->id, std::move(response));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        core_->incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(core_->multi);
}

// With nullptr, answers collect in `undelivered`; the next real queue receives them in the order
// they finished. The lock is held throughout, as post() requires.
void HttpClient::setQueue(MainThreadQueue* queue) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->queue = queue;
    if (!queue) return;
    for (auto& finished : core_->undelivered) core_->post(finished.id, std::move(finished.response));
    core_->undelivered.clear();
}

namespace {

struct SharedState {
    std::unique_ptr<HttpClient> client;
    // Kept apart from the client, so that a queue set early is there when shared() creates the
    // client later.
    MainThreadQueue* queue = nullptr;
};

SharedState& sharedState() {
    static SharedState state;
    return state;
}

}  // namespace

HttpClient& HttpClient::shared() {
    SharedState& state = sharedState();
    if (!state.client) state.client = std::make_unique<HttpClient>(state.queue);
    return *state.client;
}

// The queue is set first, so a new client is built with it; a client that already exists just
// switches to it.
void HttpClient::startShared(MainThreadQueue* queue) {
    setSharedQueue(queue);
    shared();
}

// Asking for the count does not create the client.
size_t HttpClient::sharedPendingCount() {
    const SharedState& state = sharedState();
    return state.client ? state.client->pendingCount() : 0;
}

// Counts requests whose completion has not been called yet, also those already finished by the
// worker: three calls of get() with one answer still in the queue give 3. A completion no longer
// counts itself while it runs.
size_t HttpClient::pendingCount() const { return core_->completions.size(); }

void HttpClient::setSharedQueue(MainThreadQueue* queue) {
    SharedState& state = sharedState();
    state.queue = queue;
    if (state.client) state.client->setQueue(queue);
}

// Destroying the client waits for the worker and drops the outstanding completions uncalled; tasks
// already posted find the core gone and do nothing.
void HttpClient::endShared() {
    SharedState& state = sharedState();
    state.client.reset();
    state.queue = nullptr;
}

}  // namespace engine
