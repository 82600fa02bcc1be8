/*
 * Checks the web client by exchanging requests with a loopback server, and checks the addresses it
 * turns down. A test sets the server's answer, sends a request and polls its handle until it ends;
 * that polling drives the exchange, so sending alone does not bring a request to the server. The
 * outcome is read from the handle's response, and what arrived from the server's own record. The
 * client's count of requests in flight falls as requests end or their handles are destroyed.
 */
#include "Platform/Web/WebClient.h"

#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace Vorek::Platform::Web;
using namespace std::chrono_literals;

// Polls as frames would, with no engine installed (every call polls), until the
// request ends; gives up after a generous bound so a broken layer fails, not hangs.
const WebResponse& Finish(WebRequestHandle& handle)
{
    // A steady clock, so a change of the system time cannot shorten or stretch the bound.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!handle.isDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    // After the bound this is the response of an unfinished request, and the caller's checks then
    // fail. Callers keep the handle in a variable for as long as they use the reference.
    return handle.response();
}

class WebClientTest : public ::testing::Test {
protected:
    // Declared before the client, so the client and whatever it still has in flight are destroyed
    // first.
    VorekTest::LoopbackServer server;
    WebClient client;
};

TEST_F(WebClientTest, GetReturnsTheBodyAndTheServerSeesTheQuery)
{
    server.Answer(200, "hello");
    auto request = client.Send(WebRequest::Get(server.url("/bot1/sendMessage?chat_id=-1&text=a%20b")));
    // A request counts from Send on, before the first poll.
    EXPECT_EQ(client.inFlight(), 1u);
    const auto& response = Finish(request);
    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_TRUE(response.error.empty());
    EXPECT_EQ(client.inFlight(), 0u);

    const auto requests = server.requests();
    // Stops the test here, because indexing an empty list below would be undefined.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/bot1/sendMessage");
    EXPECT_EQ(requests[0].params.find("text")->second, "a b");
}

TEST_F(WebClientTest, MultipartPostSendsTextAndFileFieldsInOrder)
{
    // The length is given because the text begins with a null byte, which would otherwise end it
    // at once: three raw bytes, a space and six letters make 10.
    const std::string bytes("\0\x01\xff binary", 10);
    auto request = client.Send(WebRequest::PostMultipart(
        server.url("/bot1/sendDocument?"), {FormField::Text("chat_id", "-1234567890123"),
                                            FormField::Text("caption", "v1: id\nmail"),
                                            FormField::File("document", bytes, "MainState.dat")}));
    ASSERT_EQ(Finish(request).result, WebResult::Success);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_NE(requests[0].contentType.find("multipart/form-data; boundary="), std::string::npos);
    ASSERT_EQ(requests[0].parts.size(), 3u);
    const auto& parts = requests[0].parts;
    EXPECT_EQ(parts[0].name, "chat_id");
    EXPECT_EQ(parts[0].content, "-1234567890123");
    EXPECT_TRUE(parts[0].fileName.empty());
    EXPECT_EQ(parts[1].name, "caption");
    // The line break inside the value has to arrive unchanged.
    EXPECT_EQ(parts[1].content, "v1: id\nmail");
    EXPECT_EQ(parts[2].name, "document");
    EXPECT_EQ(parts[2].fileName, "MainState.dat");
    EXPECT_EQ(parts[2].contentType, "application/octet-stream");
    EXPECT_EQ(parts[2].content, bytes);
}

TEST_F(WebClientTest, OutcomesOfFailedExchanges)
{
    server.Answer(500, "down");
    auto failed = client.Send(WebRequest::Get(server.url("/x")));
    const auto& http = Finish(failed);
    EXPECT_EQ(http.result, WebResult::ProtocolError);
    EXPECT_EQ(http.responseCode, 500);
    // An error status still delivers its code and body, so a caller can read the server's
    // explanation.
    EXPECT_EQ(http.body, "down");
    EXPECT_FALSE(http.error.empty());

    auto dropped = client.Send(WebRequest::Get(server.droppingUrl("/x")));
    EXPECT_EQ(Finish(dropped).result, WebResult::ConnectionError);
    EXPECT_FALSE(dropped.response().error.empty());

    // The answer takes ten times the 0.2 s allowed below, so the time limit ends the request.
    server.Answer(200, "late", 2000ms);
    auto slowRequest = WebRequest::Get(server.url("/slow"));
    slowRequest.timeoutSeconds = 0.2f;
    auto slow = client.Send(slowRequest);
    EXPECT_EQ(Finish(slow).result, WebResult::ConnectionError);
    // Leaving out the first letter matches the words with either a capital or a small t.
    EXPECT_NE(slow.response().error.find("imed out"), std::string::npos) << slow.response().error;
}

TEST_F(WebClientTest, RefusedAddressesEndAtOnceWithoutTouchingTheNetwork)
{
    // Plain http to a host that is not loopback, another scheme, text that is no address, and
    // https without a host.
    for (const char* url : {"http://example.com/bot/x", "ftp://127.0.0.1/x", "not an address", "https://"}) {
        auto request = client.Send(WebRequest::Get(url));
        // Asked once, without Finish: the request must already have ended when Send returns.
        EXPECT_TRUE(request.isDone()) << url;
        EXPECT_EQ(request.response().result, WebResult::ConnectionError) << url;
        EXPECT_FALSE(request.response().error.empty()) << url;
    }
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(WebClientTest, RequestsInFlightFinishInAnyOrderAndAnAbandonedOneIsReleased)
{
    server.Answer(200, "slow", 600ms);
    auto slow = client.Send(WebRequest::Get(server.url("/slow")));
    // Held by pointer, so the test can destroy the handle while its request is still open.
    auto abandoned = std::make_unique<WebRequestHandle>(client.Send(WebRequest::Get(server.url("/gone"))));
    // Requests leave when the client is polled: poll until the server holds both.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (server.requestCount() < 2 && std::chrono::steady_clock::now() < giveUp) {
        // Asking also polls the client, which is what sends both requests.
        EXPECT_FALSE(slow.isDone());
        std::this_thread::sleep_for(1ms);
    }
    // Changed only after both earlier requests have arrived, so that they keep the slow answer.
    server.Answer(200, "fast");
    auto fast = client.Send(WebRequest::Get(server.url("/fast")));
    EXPECT_EQ(client.inFlight(), 3u);
    abandoned.reset();
    // Destroying the handle lowers the count at once, with no poll in between.
    EXPECT_EQ(client.inFlight(), 2u);

    EXPECT_EQ(Finish(fast).body, "fast");
    // Holds because the delay of 600 ms outlasts the fast exchange.
    EXPECT_FALSE(slow.isDone());
    EXPECT_EQ(Finish(slow).body, "slow");
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(WebClientTest, ErrorTextsAreScrubbedOfSecrets)
{
    // Registering the server's host lets the dropped request below show that the errors of
    // responses are scrubbed as well, not just texts passed to Scrub.
    client.AddSecret("127.0.0.1");
    client.AddSecret("1234567890:abc");
    EXPECT_EQ(client.Scrub("bot1234567890:abc/x at 127.0.0.1"), "bot***/x at ***");

    auto dropped = client.Send(WebRequest::Get(server.droppingUrl("/x")));
    Finish(dropped);
    EXPECT_EQ(dropped.response().error.find("127.0.0.1"), std::string::npos) << dropped.response().error;
}

TEST(WebClientHosts, OnlyLoopbackHostsCountAsLoopback)
{
    struct Case {
        const char* host;
        bool loopback;
    };
    // Any address of four valid numbers starting with 127 counts, and ::1 does with or without
    // brackets. Matching only the beginning would let the longer host name through, and 1234 is
    // too large for the last number.
    for (const Case& c : {Case{"127.0.0.1", true}, Case{"127.1.2.3", true}, Case{"localhost", true},
                          Case{"::1", true}, Case{"[::1]", true}, Case{"127.0.0.1.example.com", false},
                          Case{"127.0.0", false}, Case{"1270.0.0.1", false}, Case{"api.example.org", false},
                          Case{"", false}, Case{"127.0.0.1234", false}}) {
        EXPECT_EQ(WebClient::IsLoopbackHost(c.host), c.loopback) << c.host;
    }
}

} // namespace
