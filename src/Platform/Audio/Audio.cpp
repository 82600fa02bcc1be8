/*
 * Holds the process's audio middleware behind a mutex and makes a headless one on first use if
 * none was installed. It also turns result and callback codes into text, and answers whether the
 * master banks are ready by asking IsBankLoaded for each.
 */
#include "Platform/Audio/Audio.h"

#include "Platform/Audio/Headless.h"

#include <chrono>
#include <mutex>

namespace Vorek::Platform::Audio {

namespace {

std::shared_ptr<IAudioMiddleware> DefaultMiddleware()
{
    auto headless = std::make_shared<HeadlessAudio>();
    // Without a thread of its own the default would need someone to call Step; until then banks
    // would stay pending and released instances would not be destroyed.
    headless->RunOnOwnThread(std::chrono::milliseconds(16));
    return headless;
}

struct Installed {
    std::mutex mutex;
    std::shared_ptr<IAudioMiddleware> middleware;
};

Installed& TheInstalled()
{
    static Installed installed;
    return installed;
}

} // namespace

std::string_view ResultName(Result result)
{
    switch (result) {
    case Result::Ok: return "OK";
    case Result::EventNotFound: return "ERR_EVENT_NOTFOUND";
    case Result::InvalidHandle: return "ERR_INVALID_HANDLE";
    case Result::BankNotFound: return "ERR_BANK_NOTFOUND";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "ERR_UNKNOWN";
}

std::string_view CallbackTypeName(CallbackType type)
{
    switch (type) {
    case CallbackType::Created: return "Created";
    case CallbackType::Destroyed: return "Destroyed";
    case CallbackType::Starting: return "Starting";
    case CallbackType::Started: return "Started";
    case CallbackType::Stopped: return "Stopped";
    }
    return "Unknown";
}

bool IAudioMiddleware::HaveMasterBanksLoaded() const
{
    for (const std::string_view bank : MasterBanks)
        if (!IsBankLoaded(bank)) return false;
    return true;
}

std::shared_ptr<IAudioMiddleware> IAudioMiddleware::Current()
{
    Installed& installed = TheInstalled();
    std::lock_guard lock(installed.mutex);
    // Made under the lock, so two threads that ask first get the same object. The returned
    // shared_ptr keeps it alive for its holder even after Install replaces it.
    if (!installed.middleware) installed.middleware = DefaultMiddleware();
    return installed.middleware;
}

void IAudioMiddleware::Install(std::shared_ptr<IAudioMiddleware> middleware)
{
    Installed& installed = TheInstalled();
    std::lock_guard lock(installed.mutex);
    installed.middleware = middleware ? std::move(middleware) : DefaultMiddleware();
}

} // namespace Vorek::Platform::Audio
