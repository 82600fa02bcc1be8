#pragma once

// An HTTP server on 127.0.0.1 for tests of the web layer: it records every request it
// gets and answers as the test says (a status and body, optionally after a delay). A
// second listener accepts connections and drops them unanswered.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VorekTest {

struct RecordedPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // the path as sent, with its raw query
    std::multimap<std::string, std::string> params; // decoded query parameters
    std::string contentType;
    std::string body;
    std::vector<RecordedPart> parts; // multipart fields, in order
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "127.0.0.1:port", the form the bot host setting takes.
    std::string host() const;
    std::string url(const std::string& path) const;
    // An address whose connections are accepted and dropped without an answer.
    std::string droppingUrl(const std::string& path) const;

    // How the next requests are answered (until changed).
    void Answer(int status, std::string body = "{\"ok\":true}", std::chrono::milliseconds delay = {});

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace VorekTest
