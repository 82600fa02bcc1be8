/*
 * Runs two listeners on the loopback address for tests of network code. The first is an HTTP
 * server that records each GET and POST it handles and replies with the status, body and delay
 * last set through Answer. The second accepts a connection, reads once and closes it without
 * replying, so a client meets a broken exchange. Each has its own thread, started by the
 * constructor and joined by the destructor, and both use ports chosen by the system.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace VorekTest {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    int dropSocket = -1;
    int dropPort = 0;
    std::thread dropThread;
    // Atomic because the destructor sets it while the dropping thread reads it.
    std::atomic<bool> stopping{false};

    // Guards the members below it, which the server's workers and the test's thread both use.
    mutable std::mutex mutex;
    std::vector<RecordedRequest> requests;
    int status = 200;
    std::string body = "{\"ok\":true}";
    std::chrono::milliseconds delay{0};
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>())
{
    Impl& impl = *impl_;
    // A delayed answer holds its worker for the whole delay, so a pool of 32 lets other requests
    // be served meanwhile.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Answers a request recorded as `record`.
    auto answer = [&impl](RecordedRequest record, httplib::Response& response) {
        int status = 0;
        std::string body;
        std::chrono::milliseconds delay{};
        {
            // The request is recorded and the reply copied under one lock, which is released
            // before the sleep. With a 500 ms delay the request is therefore counted at once,
            // other requests are not blocked, and a later Answer does not alter this reply.
            std::lock_guard lock(impl.mutex);
            impl.requests.push_back(std::move(record));
            status = impl.status;
            body = impl.body;
            delay = impl.delay;
        }
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        response.status = status;
        response.set_content(body, "application/json");
    };
    auto recordOf = [](const httplib::Request& request) {
        RecordedRequest record;
        record.method = request.method;
        record.path = request.path;
        record.target = request.target;
        for (const auto& [key, value] : request.params) record.params.emplace(key, value);
        record.contentType = request.get_header_value("Content-Type");
        return record;
    };
    // The handlers outlive the constructor, so they copy both lambdas. The reference inside
    // `answer` stays good because Impl lives on the heap.
    impl.server.Get(".*", [=](const httplib::Request& request, httplib::Response& response) {
        answer(recordOf(request), response);
    });
    // Multipart bodies are read part by part, so the record keeps the order they came in.
    impl.server.Post(".*", [=](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        RecordedRequest record = recordOf(request);
        if (request.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& header) {
                    // A header opens a new part. Its content may arrive in several pieces, so the
                    // callback below appends each to the last part opened.
                    record.parts.push_back(RecordedPart{header.name, {}, header.filename, header.content_type});
                    return true;
                },
                [&](const char* data, size_t length) {
                    record.parts.back().content.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t length) {
                record.body.append(data, length);
                return true;
            });
        }
        answer(std::move(record), response);
    });
    // Binding happens here, before the thread starts, so the port is known and a failure is thrown
    // to the test.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("loopback server: no port");
    // Listening blocks, hence the thread; the constructor then waits until the server runs, so a
    // test can connect at once.
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    impl.dropSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free one; getsockname below reads back which it gave, in
    // network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (impl.dropSocket < 0 || ::bind(impl.dropSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(impl.dropSocket, 16) != 0 ||
        ::getsockname(impl.dropSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("loopback server: no dropping port");
    }
    impl.dropPort = ntohs(address.sin_port);
    impl.dropThread = std::thread([&impl] {
        // Clients are taken one at a time. A failed accept, as when the destructor shuts the
        // socket down, ends the loop.
        while (!impl.stopping) {
            const int client = ::accept(impl.dropSocket, nullptr, nullptr);
            if (client < 0) break;
            char buffer[256];
            (void)::recv(client, buffer, sizeof(buffer), 0);
            ::close(client);
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    // Stopping the server makes the listening call return, without which the join would wait
    // forever.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    // Set before the socket is closed, so the dropping thread finds it whether it is between
    // clients or waiting in accept.
    impl_->stopping = true;
    ::shutdown(impl_->dropSocket, SHUT_RDWR);
    ::close(impl_->dropSocket);
    if (impl_->dropThread.joinable()) impl_->dropThread.join();
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(impl_->port); }

std::string LoopbackServer::url(const std::string& path) const { return "http://" + host() + path; }

std::string LoopbackServer::droppingUrl(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(impl_->dropPort) + path;
}

void LoopbackServer::Answer(int status, std::string body, std::chrono::milliseconds delay)
{
    // The new reply holds for all later requests until the next call; it is not used up by one.
    std::lock_guard lock(impl_->mutex);
    impl_->status = status;
    impl_->body = std::move(body);
    impl_->delay = delay;
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    // Returns a copy, so the caller can read it without the lock while more requests arrive.
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t LoopbackServer::requestCount() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

} // namespace VorekTest
