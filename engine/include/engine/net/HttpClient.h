// Asynchronous HTTP GET on one worker thread, completing on the main thread through a MainThreadQueue.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class MainThreadQueue;

struct HttpRequest {
    std::string url;  // only http:// and https:// are fetched, also when redirected
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};   // the whole transfer, connection included
    size_t maxBodyBytes = size_t{16} * 1024 * 1024;  // a longer answer fails instead of filling memory
};

struct HttpResponse {
    bool succeeded = false;  // the transfer completed with a 2xx status
    long statusCode = 0;     // 0 when no HTTP answer arrived
    std::string body;        // the bytes as received, also for a non-2xx status
    std::string error;       // why it failed; empty on success
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    // `queue` receives the completions; it may be set later with setQueue().
    explicit HttpClient(MainThreadQueue* queue = nullptr);
    // Aborts transfers in flight and joins the worker. Completions not yet
    // run are dropped, never run afterwards, and what they captured is released.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread only. Starts the request at once; `completion` runs later
    // on the main thread, during a drain of the queue, exactly once (unless
    // the client is destroyed first). Requests run concurrently.
    void get(HttpRequest request, HttpCompletion completion);

    // Main thread only. Completions that finished while no queue was set are
    // handed to the new queue. Set nullptr before the queue is destroyed.
    void setQueue(MainThreadQueue* queue);

    // Main thread only. Requests started whose completion has not run yet.
    size_t pendingCount() const;

    // The client the application uses: the runtime starts it with the frame
    // loop's queue when the engine starts (startShared) and ends it when the
    // engine stops (endShared). Outside an engine run it is made on first use,
    // with the queue given by setSharedQueue (before or after it is made).
    static HttpClient& shared();
    static void startShared(MainThreadQueue* queue);
    static void setSharedQueue(MainThreadQueue* queue);
    // The shared client's pendingCount(); 0 when there is none.
    static size_t sharedPendingCount();
    // Destroys the shared client and forgets its queue; the next shared() makes a new one.
    static void endShared();

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
