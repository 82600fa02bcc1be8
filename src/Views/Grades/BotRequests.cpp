/*
 * Builds the bot's web requests, starts each as a routine and deals with its answer. A send call
 * checks enabled(), builds the request, passes it to the client and gives the resulting handle to
 * a routine run through start_, which looks once a frame whether the answer is there. The routines
 * hold the Shared block instead of the BotRequests object, so either may end first. Feedback that
 * fails on its first try goes into a JSON array on disk; RetryKeptFeedback takes that file away
 * and sends its texts through the same path, marked as retries.
 */
#include "Views/Grades/BotRequests.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Storage.h"

#include <curl/curl.h>
#include <utf8.h>

#include <iterator>

namespace Vorek::Views::Grades {

using Platform::Engine::Debug;
using Platform::Engine::NextFrame;
using Platform::Engine::Routine;
using Platform::Web::FormField;
using Platform::Web::WebClient;
using Platform::Web::WebRequest;
using Platform::Web::WebRequestHandle;
using Platform::Web::WebResult;

// Owned jointly by the BotRequests object and each running routine, so the settings, the client
// and the file path stay alive until the last of them is gone. Code in a routine must reach them
// through this block, not through the object.
struct BotRequests::Shared {
    BotSettings settings;
    std::filesystem::path keptFeedback;
    WebClient client;

    void Log(std::string_view text) const { Debug::Log(client.Scrub(text)); }
    void LogError(std::string_view text) const { Debug::LogError(client.Scrub(text)); }

    // Keeps a failed feedback text for the next start, beside those already kept.
    void Keep(const std::string& text) const
    {
        // Starts as an empty array, so a file that is absent, does not read or holds something
        // other than an array is replaced by one with just the new text.
        nlohmann::json kept = nlohmann::json::array();
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (Platform::Engine::Storage::ReadWhole(keptFeedback, bytes, error, std::size_t{1} << 20) ==
            Platform::Engine::Storage::ReadResult::Read) {
            // The last argument turns exceptions off: broken JSON gives a discarded value, for
            // which is_array() is false.
            auto read = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
            if (read.is_array()) kept = std::move(read);
        }
        kept.push_back(text);
        // The text is typed by a player and may hold invalid UTF-8, on which dump() throws by
        // default; the replace handler writes U+FFFD instead.
        const std::string dumped = kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!Platform::Engine::Storage::ReplaceAtomically(
                keptFeedback, {reinterpret_cast<const std::uint8_t*>(dumped.data()), dumped.size()}, error)) {
            LogError("sendMessage: the feedback could not be kept: " + error);
        }
    }
};

BotRequests::BotRequests(BotSettings settings, std::filesystem::path dataFolder, RoutineStarter start)
    : shared_(std::make_shared<Shared>()), start_(std::move(start))
{
    shared_->settings = std::move(settings);
    shared_->keptFeedback = std::move(dataFolder) / kKeptFeedbackFile;
    // Runs after the settings were moved in, as the pointers refer to the stored strings, and
    // before a request or log line can be made, as Log and LogError scrub with what is registered
    // here.
    for (const std::string* secret : {&shared_->settings.token, &shared_->settings.feedbackChat,
                                      &shared_->settings.bugReportChat}) {
        shared_->client.AddSecret(*secret);
    }
}

BotRequests::~BotRequests() = default;

bool BotRequests::enabled() const { return shared_->settings.botEnabled(); }
const BotSettings& BotRequests::settings() const { return shared_->settings; }
Platform::Web::WebClient& BotRequests::client() { return shared_->client; }

void BotRequests::ReportSettings() const
{
    for (const auto& problem : shared_->settings.problems) {
        shared_->Log(problem + (problem.find("VOREK_BOT_") != std::string::npos ? ": bot requests are off" : ""));
    }
}

std::string BotRequests::BaseAddress() const
{
    const std::string& host = shared_->settings.apiHost;
    const auto colon = host.rfind(':');
    const bool loopback = WebClient::IsLoopbackHost(colon == std::string::npos ? host : host.substr(0, colon));
    return std::string(loopback ? "http://" : "https://").append(host).append("/bot").append(shared_->settings.token)
        .append("/");
}

std::string BotRequests::EscapeQueryValue(std::string_view text)
{
    // Filled through an inserter because it can outgrow the input: one invalid byte becomes the
    // three bytes of U+FFFD.
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    // For a length of 0 libcurl measures the text with strlen, so empty input relies on the
    // terminating zero of valid. The result belongs to libcurl: it is copied, then released with
    // curl_free. Null means failure and gives an empty value.
    char* escaped = curl_easy_escape(nullptr, valid.data(), static_cast<int>(valid.size()));
    if (escaped == nullptr) return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

void BotRequests::SendFeedbackMessage(std::string text) { StartFeedback(std::move(text), false); }

// The common path of new and kept messages. The retry flag decides what a failure does: false
// stores the text for the next start, true drops it, so a text is sent at most twice.
void BotRequests::StartFeedback(std::string text, bool retry)
{
    if (!enabled()) {
        shared_->LogError("sendMessage: Error: bot requests are off");
        if (!retry) shared_->Keep(text);
        else shared_->Log("sendMessage: a kept feedback message was dropped after its retry");
        return;
    }
    WebRequest request = WebRequest::Get(BaseAddress() + "sendMessage?chat_id=" +
                                         EscapeQueryValue(shared_->settings.feedbackChat) +
                                         "&text=" + EscapeQueryValue(text));
    request.timeoutSeconds = shared_->settings.timeoutSeconds;
    // The request already holds its escaped copy, so the text can move into the routine, which
    // needs it if the send fails.
    start_(FeedbackRoutine(shared_, shared_->client.Send(std::move(request)), std::move(text), retry));
}

// The parameters are taken by value so that they live in the coroutine's frame across the waits; a
// reference could dangle after the first co_await.
Routine BotRequests::FeedbackRoutine(std::shared_ptr<Shared> shared, WebRequestHandle request, std::string text,
                                     bool retry)
{
    while (!request.isDone()) co_await NextFrame{};
    const auto& response = request.response();
    if (response.result == WebResult::Success) co_return;
    shared->LogError(std::string("sendMessage: ")
                         .append(response.result == WebResult::ProtocolError ? "HTTP Error: " : "Error: ")
                         .append(response.error));
    if (!retry) shared->Keep(text);
    else shared->Log("sendMessage: a kept feedback message was dropped after its retry");
}

void BotRequests::RetryKeptFeedback()
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    const auto read = Platform::Engine::Storage::ReadWhole(shared_->keptFeedback, bytes, error, std::size_t{1} << 20);
    if (read == Platform::Engine::Storage::ReadResult::Missing) return;
    std::error_code removed;
    // Removed after the read and before the retries start. The error_code overload keeps a failed
    // removal from throwing.
    std::filesystem::remove(shared_->keptFeedback, removed);
    if (read != Platform::Engine::Storage::ReadResult::Read) {
        shared_->LogError("sendMessage: the kept feedback could not be read: " + error);
        return;
    }
    const auto kept = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!kept.is_array()) {
        shared_->LogError("sendMessage: the kept feedback was unreadable and is dropped");
        return;
    }
    for (const auto& text : kept) {
        if (text.is_string()) StartFeedback(text.get<std::string>(), true);
    }
}

// With the bot off, done is called before this function returns, so the caller must be ready for
// that; otherwise DocumentRoutine calls it after the answer. It may be empty.
void BotRequests::SendDocument(std::string bytes, std::string fileName, std::string caption, Completion done)
{
    if (!enabled()) {
        shared_->Log("sendDocument: bot requests are off");
        if (done) done(false);
        return;
    }
    WebRequest request = WebRequest::PostMultipart(
        BaseAddress() + "sendDocument?",
        {FormField::Text("chat_id", shared_->settings.bugReportChat), FormField::Text("caption", std::move(caption)),
         FormField::File("document", std::move(bytes), std::move(fileName))});
    request.timeoutSeconds = shared_->settings.timeoutSeconds;
    start_(DocumentRoutine(shared_, shared_->client.Send(std::move(request)), std::move(done)));
}

Routine BotRequests::DocumentRoutine(std::shared_ptr<Shared> shared, WebRequestHandle request, Completion done)
{
    while (!request.isDone()) co_await NextFrame{};
    // Refers into the request, which the routine's frame keeps until the end.
    const auto& response = request.response();
    const bool delivered = response.result == WebResult::Success;
    if (delivered) shared->Log("Success!\n" + std::to_string(response.responseCode));
    else shared->Log("sendDocument: " + response.error);
    if (done) done(delivered);
}

} // namespace Vorek::Views::Grades
