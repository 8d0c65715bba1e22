// The HTTP client against loopback servers that the tests start: answers, failures, time-outs, shut-down.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/LoopbackServer.h"
#include "support/LogCapture.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThreadQueue;
using testing_support::LoopbackServer;
using namespace std::chrono_literals;

// Drains the queue the way the frame loop would until `done` holds. The
// 20 s bound only keeps a broken client from hanging the suite.
template <typename Predicate>
bool drainUntil(MainThreadQueue& queue, Predicate done) {
    // The steady clock never jumps with wall-clock changes, so the bound is a real 20 s of
    // waiting.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
        // Completions run inside this call, on the calling thread, so `done` can read the
        // variables they set without a lock. It is checked again after each drain.
        queue.drain();
    }
    return true;
}

HttpRequest requestFor(const std::string& url) {
    // Everything but the URL keeps its default. Tests that need a short time-out or a small body
    // limit change the returned request before sending it.
    HttpRequest request;
    request.url = url;
    return request;
}

// Runs one GET to completion and returns its response.
HttpResponse fetch(const HttpRequest& request) {
    // The queue is declared before the client, so the client is destroyed first and never outlives
    // the queue it was given.
    MainThreadQueue queue;
    HttpClient client(&queue);
    std::optional<HttpResponse> response;
    int calls = 0;
    client.get(request, [&](const HttpResponse& r) {
        response = r;
        ++calls;
    });
    // A fatal ASSERT cannot be used in a function that returns a value. On a time-out the test is
    // marked failed and the `value_or` below hands back a default response instead of reading an
    // empty optional.
    EXPECT_TRUE(drainUntil(queue, [&] { return response.has_value(); }))
        << "no completion for " << request.url;
    // One more drain lets a second completion that is already queued run, which would make `calls`
    // 2.
    queue.drain();
    EXPECT_EQ(calls, 1);
    return response.value_or(HttpResponse{});
}

TEST(HttpClient, aSuccessfulGetDeliversStatusAndBodyOnTheDrainingThreadWithTheQueryAsGiven) {
    // The body is 16 characters of JSON plus the newline, which gives the Content-Length of 17.
    auto server =
        LoopbackServer::replying("HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n{\"success\":true}\n");
    MainThreadQueue queue;
    HttpClient client(&queue);
    std::optional<HttpResponse> response;
    std::thread::id completedOn;
    client.get(requestFor(server.url("/v3/privacyPolicy/?gameId=G&cc=DE&version=0")),
               [&](const HttpResponse& r) {
                   response = r;
                   completedOn = std::this_thread::get_id();
               });
    // However quickly the server answers, nothing has drained the queue yet, so the callback
    // cannot have run.
    EXPECT_FALSE(response.has_value()) << "a completion must wait for the queue";
    ASSERT_TRUE(drainUntil(queue, [&] { return response.has_value(); }));
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->body, "{\"success\":true}\n");
    EXPECT_EQ(response->error, "");
    // The server records the request line before it sends its reply, so this returns at once here.
    // The query must arrive in the same order and with nothing re-encoded.
    EXPECT_EQ(server.waitForRequests(1).at(0), "GET /v3/privacyPolicy/?gameId=G&cc=DE&version=0 HTTP/1.1");
}

TEST(HttpClient, answersThatAreNotASuccessArriveAsFailuresWithTheirReason) {
    // The explicit length keeps the leading zero byte. Built from the pointer alone, the string
    // would end there and be empty.
    const std::string garbageBody("\x00\xff{not json\x01", 12);
    struct Case {
        const char* name;
        std::string reply;
        bool succeeded;
        long status;
        std::string body;
    };
    // Status, body and success are separate results. A 500 fails but keeps its status and its body
    // "oops", garbage with a 200 succeeds because the client does not judge content, and the last
    // two cases fail with status 200 and an empty body.
    const Case cases[] = {
        {"status 500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\noops", false, 500,
         "oops"},
        {"garbage body with status 200", "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n" + garbageBody, true,
         200, garbageBody},
        {"not HTTP at all", std::string("\x16\x03\x01garbage\r\n\r\n", 14), false, 0, ""},
        {"connection closed without a word", "", false, 0, ""},
        {"body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort", false, 200, ""},
        {"body longer than allowed", "HTTP/1.1 200 OK\r\nContent-Length: 64\r\n\r\n" + std::string(64, 'x'),
         false, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = LoopbackServer::replying(c.reply);
        HttpRequest request = requestFor(server.url());
        // The limit lies between the 12 bytes of the garbage body, which must pass, and the 64
        // bytes of the last case, which must not.
        request.maxBodyBytes = 32;
        // A new capture for each case keeps the failure lines of earlier cases out of the count
        // below.
        testing_support::LogCapture log;
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.succeeded, c.succeeded);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body, c.body);
        // `error` is empty exactly when the request succeeded, so callers can rely on a reason
        // being there after a failure.
        EXPECT_EQ(response.error.empty(), c.succeeded);
        EXPECT_EQ(log.count("HTTP: GET '" + server.url() + "' failed"), c.succeeded ? 0u : 1u);
    }
}

TEST(HttpClient, aServerThatNeverAnswersEndsInATimeOut) {
    auto server = LoopbackServer::silent();
    HttpRequest request = requestFor(server.url());
    // This is far below the 20 s bound in drainUntil, so it has to be the client's own time-out
    // that produces the response.
    request.totalTimeout = 200ms;
    const HttpResponse response = fetch(request);
    // The request line did reach the server, so the time ran out while waiting for the answer and
    // not while connecting.
    EXPECT_EQ(server.waitForRequests(1).size(), 1u);
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
}

TEST(HttpClient, onlyHttpAndHttpsAreFetchedEvenThroughARedirect) {
    // The first hop is plain HTTP and allowed. Only its Location names a local file, so the scheme
    // rule has to hold for the redirect target as well as for the URL passed in.
    auto redirect = LoopbackServer::replying(
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
    const std::string urls[] = {"file:///etc/hostname", "ftp://127.0.0.1:1/", "dict://127.0.0.1:1/",
                                redirect.url()};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const HttpResponse response = fetch(requestFor(url));
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.body, "");
        EXPECT_FALSE(response.error.empty());
    }
}

TEST(HttpClient, aSlowRequestDoesNotHoldUpAnother) {
    auto silent = LoopbackServer::silent();
    auto quick = LoopbackServer::replying("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    MainThreadQueue queue;
    HttpClient client(&queue);
    bool slowDone = false;
    std::optional<HttpResponse> quickResponse;
    client.get(requestFor(silent.url()), [&](const HttpResponse&) { slowDone = true; });
    // The second request starts only once the first has reached its server, so the two really
    // overlap.
    silent.waitForRequests(1);
    client.get(requestFor(quick.url()), [&](const HttpResponse& r) { quickResponse = r; });
    ASSERT_TRUE(drainUntil(queue, [&] { return quickResponse.has_value(); }));
    EXPECT_EQ(quickResponse->body, "ok");
    // The silent server never replies, so the first request is still open here and ends only with
    // the client.
    EXPECT_FALSE(slowDone);
}

TEST(HttpClient, destroyingTheClientMidRequestAbortsItAndNeverRunsItsCompletion) {
    auto server = LoopbackServer::silent();
    MainThreadQueue queue;
    // This counts the living copies of the callback: the one captured below raises `use_count` to
    // 2, and it falls back to 1 only when the client has destroyed the callback.
    auto captured = std::make_shared<int>(0);
    bool ran = false;
    {
        HttpClient client(&queue);
        HttpRequest request = requestFor(server.url());
        request.totalTimeout = 600s;  // only the shut-down can end this transfer
        client.get(request, [&ran, captured](const HttpResponse&) { ran = true; });
        // Leaving the block before the request arrived could end a transfer that had not started,
        // which is not the case under test.
        server.waitForRequests(1);
    }
    EXPECT_EQ(captured.use_count(), 1) << "the dropped completion still holds what it captured";
    // Anything the client had left in the queue would run now and set `ran`.
    queue.drain();
    EXPECT_FALSE(ran);
}

TEST(HttpClient, aCompletionQueuedButNotYetDrainedIsDroppedWhenTheClientGoes) {
    auto server = LoopbackServer::replying("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    MainThreadQueue queue;
    bool ran = false;
    {
        HttpClient client(&queue);
        client.get(requestFor(server.url()), [&](const HttpResponse&) { ran = true; });
        // The loop watches the queue without draining it, so the finished completion stays queued
        // while the client is destroyed at the end of the block.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (queue.empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(queue.empty());
    }
    queue.drain();
    EXPECT_FALSE(ran);
}

TEST(HttpClient, theSharedClientDeliversThroughTheQueueGivenBeforeOrAfterItExists) {
    auto server = LoopbackServer::replying("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    MainThreadQueue first;
    MainThreadQueue second;
    // The queue is set before the first call of shared() in this test. Further down it is swapped
    // while the shared client is in use, and later completions must follow the new one.
    HttpClient::setSharedQueue(&first);
    EXPECT_EQ(&HttpClient::shared(), &HttpClient::shared());
    int calls = 0;
    HttpClient::shared().get(requestFor(server.url()), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(drainUntil(first, [&] { return calls == 1; }));

    HttpClient::setSharedQueue(&second);
    HttpClient::shared().get(requestFor(server.url()), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(drainUntil(second, [&] { return calls == 2; }));
    // Both queues are locals of this test, so the shared client has to let go of them before they
    // are destroyed.
    HttpClient::setSharedQueue(nullptr);
    HttpClient::endShared();
}

TEST(HttpClient, completionsThatFinishBeforeAQueueIsSetRunOnceItIs) {
    auto server = LoopbackServer::replying("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // This client starts without a queue, so its completion has nowhere to run until setQueue is
    // called below.
    HttpClient client;
    int calls = 0;
    client.get(requestFor(server.url()), [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "ok");
        ++calls;
    });
    server.waitForRequests(1);
    MainThreadQueue queue;
    client.setQueue(&queue);
    ASSERT_TRUE(drainUntil(queue, [&] { return calls == 1; }));
    // The queue was declared after the client and is destroyed first. Detaching it keeps the
    // client from holding a pointer to a dead queue.
    client.setQueue(nullptr);
}

}  // namespace
