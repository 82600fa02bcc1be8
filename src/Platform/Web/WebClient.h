#pragma once

// Web requests as the engine runs them: a request is started and then read back once a
// frame until it is done, never blocking the frame. One client drives every request in
// flight over one libcurl multi handle; several may be in flight and finish in any order.
//
//     auto request = client.Send(WebRequest::Get(url));
//     while (!request.isDone()) co_await NextFrame{};
//     if (request.response().result == WebResult::Success) ...
//
// A handle given up before its request is done (its routine abandoned) releases the
// request at once. TLS peers are always verified; plain http is refused unless the host
// is a loopback address. Error texts are scrubbed of the secrets the client is told.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Web {

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,     // no answer: refused, unreachable, timed out, TLS failure
    ProtocolError,       // an answer with an HTTP error status
    DataProcessingError, // an answer that could not be taken in (too large, cut off)
};

const char* ToString(WebResult result);

// One part of a multipart form body: a text field, or a file field carrying bytes.
struct FormField {
    std::string name;
    std::string value; // the text, or the file's bytes
    std::string fileName; // empty for a text field
    std::string contentType; // of a file field

    static FormField Text(std::string name, std::string value);
    static FormField File(std::string name, std::string bytes, std::string fileName,
                          std::string contentType = "application/octet-stream");
    bool isFile() const { return !fileName.empty(); }
};

struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<FormField> form; // the multipart body of a POST, in order
    float timeoutSeconds = 30.0f; // the whole exchange; 0 waits for ever

    static WebRequest Get(std::string url);
    static WebRequest PostMultipart(std::string url, std::vector<FormField> form);
};

struct WebResponse {
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string error; // empty on success
    std::string body;
};

class WebClient;

// The caller's hold on one request. Move-only; dropping it before the request is done
// releases the request.
class WebRequestHandle {
public:
    WebRequestHandle() = default;
    WebRequestHandle(WebRequestHandle&& other) noexcept;
    WebRequestHandle& operator=(WebRequestHandle&& other) noexcept;
    WebRequestHandle(const WebRequestHandle&) = delete;
    WebRequestHandle& operator=(const WebRequestHandle&) = delete;
    ~WebRequestHandle();

    // Drives the client (at most once a frame) and answers whether the request ended.
    bool isDone();
    // The outcome; `result` is InProgress until done.
    const WebResponse& response() const;

private:
    friend class WebClient;
    WebRequestHandle(WebClient* client, std::uint64_t id) : client_(client), id_(id) {}
    void Release();

    WebClient* client_ = nullptr;
    std::uint64_t id_ = 0;
};

class WebClient {
public:
    // The largest response body taken in; a longer one ends as a data-processing error.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request. A request that cannot start (a bad or refused address) is done
    // at once with a connection error.
    WebRequestHandle Send(WebRequest request);

    // Moves every request in flight on without waiting. Called through the handles; when
    // an engine runs, the work is done once a frame however many handles ask.
    void Poll();

    std::size_t inFlight() const;

    // Texts that never appear in an error text this client gives out (tokens, chat ids).
    void AddSecret(std::string secret);
    std::string Scrub(std::string_view text) const;

    // Whether a URL's host is a loopback address (plain http is allowed only there).
    static bool IsLoopbackHost(std::string_view host);

private:
    friend class WebRequestHandle;
    struct Transfer;
    struct State;

    const WebResponse& ResponseOf(std::uint64_t id) const;
    bool IsDone(std::uint64_t id);
    void Release(std::uint64_t id);

    std::unique_ptr<State> state_;
};

} // namespace Vorek::Platform::Web
