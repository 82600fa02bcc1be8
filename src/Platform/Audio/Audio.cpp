#include "Platform/Audio/Audio.h"

#include "Platform/Audio/Headless.h"

#include <chrono>
#include <mutex>

namespace Vorek::Platform::Audio {

namespace {

std::shared_ptr<IAudioMiddleware> DefaultMiddleware()
{
    auto headless = std::make_shared<HeadlessAudio>();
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
    return "ERR_UNKNOWN";
}

std::shared_ptr<IAudioMiddleware> IAudioMiddleware::Current()
{
    Installed& installed = TheInstalled();
    std::lock_guard lock(installed.mutex);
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
