#pragma once

// Intents of the Android runtime, headless: what an activity is asked to start.

#include <optional>
#include <string>
#include <utility>

namespace Vorek::Platform::Android {

// "android.net.Uri".
class AndroidUri {
public:
    static constexpr const char* ClassName = "android.net.Uri";

    // "parse": keeps the text as it is.
    static AndroidUri parse(std::string text) { return AndroidUri(std::move(text)); }
    const std::string& toString() const { return text_; }
    bool operator==(const AndroidUri&) const = default;

private:
    explicit AndroidUri(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// "android.content.Intent" made with an action and a data URI.
class AndroidIntent {
public:
    static constexpr const char* ClassName = "android.content.Intent";

    explicit AndroidIntent(std::string action, std::optional<AndroidUri> data = std::nullopt)
        : action_(std::move(action)), data_(std::move(data))
    {
    }
    const std::string& getAction() const { return action_; }
    const std::optional<AndroidUri>& getData() const { return data_; }
    bool operator==(const AndroidIntent&) const = default;

private:
    std::string action_;
    std::optional<AndroidUri> data_;
};

} // namespace Vorek::Platform::Android
