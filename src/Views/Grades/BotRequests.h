#pragma once

// The requests the game sends to the messaging bot's HTTP API: the rate-us feedback
// message (GET sendMessage) and the document uploads of the bug reports (multipart POST
// sendDocument). Each runs as an engine-driven routine that waits for its answer without
// holding up the frame, handles it once and releases it, also when abandoned.
//
// Nothing secret reaches the log: the lines name the method and the failure, and every
// line is scrubbed of the token and the chat ids. A feedback message that fails is kept
// in the data folder and sent once more at the next start, then dropped.

#include "Platform/Engine/Routines.h"
#include "Platform/Web/WebClient.h"
#include "Views/Grades/BotSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Views::Grades {

class BotRequests {
public:
    using RoutineStarter = std::function<void(Platform::Engine::Routine)>;
    // Hears whether a document arrived (true only on a successful answer).
    using Completion = std::function<void(bool delivered)>;

    static constexpr const char* kKeptFeedbackFile = "feedback-pending.json";

    BotRequests(BotSettings settings, std::filesystem::path dataFolder, RoutineStarter start);
    ~BotRequests();

    bool enabled() const;
    const BotSettings& settings() const;

    // Logs one line for each bad setting, naming it (never its value).
    void ReportSettings() const;

    // "https://host/bot<token>/" (http for a loopback host, as tests run).
    std::string BaseAddress() const;

    void SendFeedbackMessage(std::string text);
    void SendDocument(std::string bytes, std::string fileName, std::string caption, Completion done = {});

    // Sends the feedback messages kept by the last session once more; they are dropped
    // from the data folder either way.
    void RetryKeptFeedback();

    // The text as a query value: made valid UTF-8, then every byte other than an
    // unreserved character as %XX.
    static std::string EscapeQueryValue(std::string_view text);

    Platform::Web::WebClient& client();

private:
    struct Shared;
    static Platform::Engine::Routine FeedbackRoutine(std::shared_ptr<Shared> shared,
                                                     Platform::Web::WebRequestHandle request, std::string text,
                                                     bool retry);
    static Platform::Engine::Routine DocumentRoutine(std::shared_ptr<Shared> shared,
                                                     Platform::Web::WebRequestHandle request, Completion done);
    void StartFeedback(std::string text, bool retry);

    std::shared_ptr<Shared> shared_;
    RoutineStarter start_;
};

} // namespace Vorek::Views::Grades
