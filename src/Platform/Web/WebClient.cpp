/*
 * Runs HTTP requests without blocking, on one libcurl multi handle. Send checks the address, sets
 * up an easy handle and files a Transfer under a fresh id; the returned handle holds just the
 * client pointer and that id. Asking a handle whether it is done leads to Poll, which pumps curl,
 * turns finished messages into a WebResponse and marks the Transfer done. The Transfer then stays
 * in the map, so its response can be read, until the handle releases it. The handles hold a raw
 * pointer, so the client must outlive them.
 */
#include "Platform/Web/WebClient.h"

#include "Platform/Engine/Engine.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace Vorek::Platform::Web {

const char* ToString(WebResult result)
{
    switch (result) {
    case WebResult::InProgress: return "InProgress";
    case WebResult::Success: return "Success";
    case WebResult::ConnectionError: return "ConnectionError";
    case WebResult::ProtocolError: return "ProtocolError";
    case WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

FormField FormField::Text(std::string name, std::string value)
{
    return FormField{std::move(name), std::move(value), {}, {}};
}

FormField FormField::File(std::string name, std::string bytes, std::string fileName, std::string contentType)
{
    return FormField{std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
}

WebRequest WebRequest::Get(std::string url)
{
    WebRequest request;
    request.url = std::move(url);
    return request;
}

WebRequest WebRequest::PostMultipart(std::string url, std::vector<FormField> form)
{
    WebRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
}

// --- handle -----------------------------------------------------------------

WebRequestHandle::WebRequestHandle(WebRequestHandle&& other) noexcept
    : client_(std::exchange(other.client_, nullptr)), id_(std::exchange(other.id_, 0))
{
}

WebRequestHandle& WebRequestHandle::operator=(WebRequestHandle&& other) noexcept
{
    if (this != &other) {
        // Gives up the request held so far, or its Transfer would stay in the client's map with no
        // handle left to release it.
        Release();
        client_ = std::exchange(other.client_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

WebRequestHandle::~WebRequestHandle() { Release(); }

void WebRequestHandle::Release()
{
    if (client_ != nullptr) client_->Release(id_);
    client_ = nullptr;
}

// An empty handle counts as done, so a loop that waits on it ends at once; response() then gives a
// fixed connection error.
bool WebRequestHandle::isDone() { return client_ == nullptr || client_->IsDone(id_); }

// The reference points into the client's Transfer, so it ends when this handle is released or
// assigned over; copy what must be kept longer.
const WebResponse& WebRequestHandle::response() const
{
    static const WebResponse none{WebResult::ConnectionError, 0, "no request", {}};
    return client_ == nullptr ? none : client_->ResponseOf(id_);
}

// --- client -----------------------------------------------------------------

namespace {

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    // A part the URL lacks comes back empty, which Send treats as malformed when it is the host.
    // The text is allocated by curl, so it is copied and then given back with curl_free.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

bool IsDataProcessingFailure(CURLcode code)
{
    return code == CURLE_WRITE_ERROR || code == CURLE_PARTIAL_FILE || code == CURLE_BAD_CONTENT_ENCODING ||
           code == CURLE_RECV_ERROR;
}

} // namespace

// One request's curl objects and its growing response. curl keeps raw pointers to this object and
// to errorBuffer, so it must not move while the request runs; the map holds it by unique_ptr,
// which keeps its address fixed through a rehash.
struct WebClient::Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge = false;
    bool done = false;
    WebResponse response;

    ~Transfer() { Free(); }
    // Poll calls this when a request ends and the destructor calls it again, so the pointers are
    // cleared to make the second call do nothing.
    void Free()
    {
        if (mime != nullptr) curl_mime_free(mime);
        if (easy != nullptr) curl_easy_cleanup(easy);
        mime = nullptr;
        easy = nullptr;
    }

    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // curl may call this many times for one response. The check comes before the append, so
        // the body stays within 16 << 20 = 16,777,216 bytes; exactly that size still passes.
        if (transfer.response.body.size() + bytes > kMaxBodyBytes) {
            transfer.bodyTooLarge = true;
            return 0; // ends the transfer with a write error
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    }
};

struct WebClient::State {
    CURLM* multi = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 1;
    std::vector<std::string> secrets;
    std::uint64_t polledFrame = 0;
    // Tells "not polled yet" from "polled in frame 0", as polledFrame starts at 0 too.
    bool polledOnce = false;
};

WebClient::WebClient() : state_(std::make_unique<State>())
{
    GlobalInit();
    state_->multi = curl_multi_init();
}

WebClient::~WebClient()
{
    for (auto& [id, transfer] : state_->transfers) {
        // Running easy handles must leave the multi handle before they are cleaned up. Done ones
        // are not in it: Poll took them out, or Send never got them in.
        if (!transfer->done && transfer->easy != nullptr) curl_multi_remove_handle(state_->multi, transfer->easy);
    }
    state_->transfers.clear();
    curl_multi_cleanup(state_->multi);
}

bool WebClient::IsLoopbackHost(std::string_view host)
{
    // curl gives an IPv6 host in brackets, so [::1] is compared as ::1.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.substr(0, 4) != "127.") return false;
    int parts = 2; // "127" and the part being read
    int digits = 0;
    for (char c : host.substr(4)) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 4 && digits > 0;
}

void WebClient::AddSecret(std::string secret)
{
    // Scrub would find an empty secret again after each insertion and never end.
    if (secret.empty()) return;
    if (std::find(state_->secrets.begin(), state_->secrets.end(), secret) == state_->secrets.end())
        state_->secrets.push_back(std::move(secret));
    // Longer secrets first, so one that holds another is scrubbed whole.
    std::sort(state_->secrets.begin(), state_->secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string WebClient::Scrub(std::string_view text) const
{
    std::string result(text);
    for (const auto& secret : state_->secrets) {
        // The search goes on behind the three asterisks just written. With the secrets "abcd" and
        // "abc", "x abcd" becomes "x ***"; taking the shorter one first would leave "x ***d".
        for (std::size_t at = result.find(secret); at != std::string::npos; at = result.find(secret, at + 3))
            result.replace(at, secret.size(), "***");
    }
    return result;
}

WebRequestHandle WebClient::Send(WebRequest request)
{
    const std::uint64_t id = state_->nextId++;
    auto transfer = std::make_unique<Transfer>();
    // Files the request as already finished, so a refused address reaches the caller through the
    // same handle as a failed transfer. It moves transfer away, so the caller must return right
    // after it.
    auto fail = [&](std::string error) {
        transfer->done = true;
        transfer->response.result = WebResult::ConnectionError;
        transfer->response.error = Scrub(error);
        state_->transfers.emplace(id, std::move(transfer));
        return WebRequestHandle(this, id);
    };

    CURLU* url = curl_url();
    const bool parsed = curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parsed ? UrlPart(url, CURLUPART_SCHEME) : std::string();
    const std::string host = parsed ? UrlPart(url, CURLUPART_HOST) : std::string();
    curl_url_cleanup(url);
    if (!parsed || host.empty()) return fail("malformed address");
    if (scheme != "https" && scheme != "http") return fail("unsupported scheme " + scheme);
    if (scheme == "http" && !IsLoopbackHost(host)) return fail("plain http refused for a non-loopback host");

    CURL* easy = curl_easy_init();
    if (easy == nullptr) return fail("could not create a request");
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Poll gets only the easy handle back from curl; this id leads it to the Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed back as the answer itself, since following it would reach an address
    // the checks above never saw. A 302 is below 400, so Poll reports it as Success.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (request.timeoutSeconds > 0.0f) {
        // Rounding up keeps a tiny timeout alive: 0.0004 s becomes 1 ms, where 0 would mean no
        // limit to curl.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0f)));
    }
    if (request.method == WebRequest::Method::Post) {
        transfer->mime = curl_mime_init(easy);
        for (const auto& field : request.form) {
            curl_mimepart* part = curl_mime_addpart(transfer->mime);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.isFile()) {
                curl_mime_filename(part, field.fileName.c_str());
                curl_mime_type(part, field.contentType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    }
    if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) return fail("could not start the request");
    state_->transfers.emplace(id, std::move(transfer));
    return WebRequestHandle(this, id);
}

void WebClient::Poll()
{
    if (Engine::Engine::HasCurrent()) {
        const std::uint64_t frame = Engine::Engine::Current().time().frameCount();
        // However many handles ask in one frame, curl is driven once and the later callers see
        // what that pass found. Without an engine, every call drives it.
        if (state_->polledOnce && state_->polledFrame == frame) return;
        state_->polledFrame = frame;
        state_->polledOnce = true;
    }
    int running = 0;
    curl_multi_perform(state_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(privateData));
        auto found = state_->transfers.find(id);
        if (found == state_->transfers.end()) continue;
        Transfer& transfer = *found->second;
        WebResponse& response = transfer.response;
        const CURLcode code = message->data.result;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
        // curl reports a complete HTTP answer as CURLE_OK whatever its status, so the status is
        // checked here. The body of an error answer is kept.
        if (code == CURLE_OK && response.responseCode >= 400) {
            response.result = WebResult::ProtocolError;
            response.error = "HTTP/1.1 " + std::to_string(response.responseCode);
        } else if (code == CURLE_OK) {
            response.result = WebResult::Success;
        } else if (transfer.bodyTooLarge) {
            response.result = WebResult::DataProcessingError;
            response.error = "response larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        } else {
            response.result = IsDataProcessingFailure(code) ? WebResult::DataProcessingError : WebResult::ConnectionError;
            response.error = Scrub(transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code));
        }
        // Must come after the result and the response code are read: removing the handle makes the
        // message pointer stale, and Free drops the easy handle.
        curl_multi_remove_handle(state_->multi, transfer.easy);
        transfer.Free();
        transfer.done = true;
    }
}

std::size_t WebClient::inFlight() const
{
    return static_cast<std::size_t>(std::count_if(state_->transfers.begin(), state_->transfers.end(),
                                                  [](const auto& entry) { return !entry.second->done; }));
}

bool WebClient::IsDone(std::uint64_t id)
{
    auto found = state_->transfers.find(id);
    if (found == state_->transfers.end()) return true;
    // Poll erases no entries, so found still holds after it.
    if (!found->second->done) Poll();
    return found->second->done;
}

const WebResponse& WebClient::ResponseOf(std::uint64_t id) const
{
    static const WebResponse gone{WebResult::ConnectionError, 0, "request released", {}};
    auto found = state_->transfers.find(id);
    return found == state_->transfers.end() ? gone : found->second->response;
}

// Cancels the request if it is still running. The easy handle leaves the multi handle before the
// erase, which cleans it up and ends the references ResponseOf gave out.
void WebClient::Release(std::uint64_t id)
{
    auto found = state_->transfers.find(id);
    if (found == state_->transfers.end()) return;
    if (!found->second->done && found->second->easy != nullptr)
        curl_multi_remove_handle(state_->multi, found->second->easy);
    state_->transfers.erase(found);
}

} // namespace Vorek::Platform::Web
