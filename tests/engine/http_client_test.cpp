/*
 * Drives the HTTP client against an httplib server that runs in the same process on threads of its
 * own. A request goes out through httpClient(), a handler of the peer answers it on a server
 * thread, and the callback is expected on the test's own thread during a step of the stage. Two
 * semaphores tell a test that its request has reached the server and hold the answer back, so that
 * the order of events does not hang on timing. What the handlers share with the test is therefore
 * a semaphore or an atomic.
 */
#include "engine/platform/http_client.h"
#include "tests/support/stages/stage.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <optional>
#include <semaphore>
#include <thread>

namespace engine {
namespace {

class Http : public testing::Test {
protected:
    Http() {
        peer.Post("/echo", [](const auto& request, auto& reply) {
            // A header line without a colon, or with a line break in it, would show up at the peer
            // under one of these names. The reply then ends in " leaked" and the comparison of the
            // body fails.
            const bool leaked = request.has_header("charset=utf-8") || request.has_header("Injected");
            reply.body = request.body + request.get_header_value("Note") + (leaked ? " leaked" : "");
        });
        // One byte over the limit is the shortest reply that has to be refused.
        peer.Get("/huge", [](const auto&, auto& reply) { reply.body.resize(HttpClient::kMaxReplyBytes + 1); });
        peer.Get("/never", [this](const auto&, auto&) {
            // Announces the request before blocking, so that a test returning from
            // arrived.acquire() knows the request to be under way.
            arrived.release();
            mayAnswer.acquire();
        });
        peer.Get("/slow", [](const auto&, auto& reply) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            reply.body = "late";
        });
        peer.Post("/echo-count", [this](const auto&, auto& reply) { reply.body = std::to_string(++echoes); });
        peer.Post("/never", [this](const auto&, auto&) {
            arrived.release();
            mayAnswer.acquire();
        });
        // The system picks a free port, so the address can be put together only after binding.
        address = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { peer.listen_after_bind(); });
        // Keeps requests, and the stop() of a short test, from coming before the listening loop
        // has started.
        while (!peer.is_running())
            std::this_thread::yield();
    }

    ~Http() override {
        // A handler of "/never" may still be blocked here, and joining the listener would then
        // hang. One permit frees one handler, so a test may leave no more than one of them
        // waiting.
        mayAnswer.release();
        peer.stop();
    }

    // Checks that the callback does not run inside send(), then expects it within a single step.
    // That holds while the stage waits for replies, so a test that has turned this off must turn
    // it on again first. Without a callback, value() throws and the test fails.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        httpClient().send(std::move(request), nullptr, [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result);
        stage.step();
        return result.value();
    }

    rig::Stage stage;
    httplib::Server peer;
    std::string address;
    std::binary_semaphore arrived{0};
    std::binary_semaphore mayAnswer{0};
    std::atomic<int> echoes = 0;
    // Declared last and so destroyed first: the thread is joined while the server, the semaphores
    // and the counter that its handlers use still exist.
    std::jthread listener;
};

TEST_F(Http, APostCarriesItsBodyAndOnlyWellFormedHeaders) {
    // The first header has no colon and the third hides a line break, so "Note" alone may arrive:
    // "data=1" and "!" make "data=1!".
    const HttpResponse response = fetch({HttpRequest::Method::Post,
                                         address + "/echo",
                                         "data=1",
                                         {"charset=utf-8", "Note: !", "A: b\r\nInjected: c"},
                                         "7"});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "data=1!");
    EXPECT_EQ(response.request.tag, "7");
}

TEST_F(Http, EveryKindOfFailureStillCallsBack) {
    // In turn: no address, one that cannot be parsed, a scheme other than HTTP, a path without a
    // handler, which the peer answers with 404, and a reply that is too long.
    for (const std::string& url : {std::string(), std::string("::"), std::string("file:///etc/passwd"),
                                   address + "/unknown", address + "/huge"}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, APostThatNobodyWaitsForHoldsUpNoOtherPost) {
    // A step would otherwise wait for the post that is being held back.
    stage.setWaitsForReplies(false);
    const auto stepUntil = [this](const std::function<bool()>& condition) {
        // At most 500 frames of 10 ms, about five seconds. The condition is asked once more after
        // the loop, so that success in the last frame counts.
        for (int frame = 0; frame < 500 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stage.step();
        }
        return condition();
    };
    bool answered = false;
    httpClient().send({.method = HttpRequest::Method::Post,
                       .url = address + "/never",
                       .inBackground = true,
                       .timeout = std::chrono::hours(1)},
                      nullptr, [&](const HttpResponse&) { answered = true; });
    // The second post goes out only when the first is known to occupy the server; otherwise it
    // might merely have been faster.
    arrived.acquire();

    std::optional<HttpResponse> echoed;
    httpClient().send({.method = HttpRequest::Method::Post, .url = address + "/echo", .body = "data=2"}, nullptr,
                      [&](const HttpResponse& response) { echoed = response; });
    EXPECT_TRUE(stepUntil([&] { return echoed.has_value(); })) << "the post waited behind the one in the background";
    EXPECT_FALSE(answered);
    mayAnswer.release();
    EXPECT_TRUE(stepUntil([&] { return answered; }));
}

TEST_F(Http, EachRequestHasItsOwnTimeOutCountedFromWhenItWasSent) {
    using std::chrono::milliseconds;
    stage.setWaitsForReplies(false);
    const auto start = std::chrono::steady_clock::now();
    std::optional<HttpResponse> held;
    httpClient().send({.method = HttpRequest::Method::Post, .url = address + "/never", .timeout = milliseconds(1500)},
                      nullptr, [&](const HttpResponse& response) { held = response; });
    // Makes sure that the first post is at the server before the second is queued, so the 200 ms
    // of the second run out long before the 1500 ms of the first.
    arrived.acquire();
    // Queued behind the first on the same lane, with less time than the first takes.
    std::optional<HttpResponse> queued;
    httpClient().send(
        {.method = HttpRequest::Method::Post, .url = address + "/echo-count", .timeout = milliseconds(200)}, nullptr,
        [&](const HttpResponse& response) { queued = response; });
    while (!queued && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        stage.step();
    ASSERT_TRUE(queued);
    EXPECT_FALSE(queued->succeeded);
    EXPECT_FALSE(held) << "the queued one was answered while the first was still under way";
    // The handler alone raises this count, so 0 means that the queued post had not reached the
    // server.
    EXPECT_EQ(echoes, 0) << "its time was up before its turn";
    while (!held && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        stage.step();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->succeeded);
    // Under three seconds shows that the 1500 ms ended the request and not the five second bound
    // of the loop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // The client has given up, but the peer's handler is still blocked.
    mayAnswer.release();

    // A later request, and one on the calling thread, keep their own time-outs.
    stage.setWaitsForReplies(true);
    // The reply takes 600 ms: longer than the 200 ms used above, within the default time, and too
    // long for the 300 ms of the last call.
    EXPECT_TRUE(fetch({.url = address + "/slow"}).succeeded);
    EXPECT_TRUE(httpClient().sendAndWait({.url = address + "/slow"}).succeeded);
    EXPECT_FALSE(httpClient().sendAndWait({.url = address + "/slow", .timeout = milliseconds(300)}).succeeded);
}

TEST_F(Http, TheTargetIsHeldUntilQuittingWhichDoesNotWaitForTheReply) {
    const Ref<Node> target = makeRef<Node>();
    httpClient().send({.url = address + "/never", .timeout = std::chrono::hours(1)}, target,
                      [](const HttpResponse&) { ADD_FAILURE(); });
    arrived.acquire();
    // Besides the test's own reference there is now one held for the request.
    EXPECT_FALSE(target.isSoleOwner());

    // The peer has not answered and the time-out is an hour, so a shutdown that waited for either
    // would hang here. The callback counts as a failure if it runs at all.
    director().shutDown();
    EXPECT_TRUE(target.isSoleOwner());
}

} // namespace
} // namespace engine
