#pragma once

// The running application as the engine offers it to game code: the platform it
// runs on, opening an address in the system's browser, and quitting. Requests are
// recorded, so tests can read them, and handed to a handler when one is set (the
// executable sets them to act on the request).

#include "Platform/Engine/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace Vorek::Platform::Engine {

class Application {
public:
    using UrlHandler = std::function<void(const std::string& url)>;
    using QuitHandler = std::function<void()>;

    // The platform of the installed engine.
    static RuntimePlatform platform() { return Engine::Current().platform(); }

    static void OpenURL(const std::string& url);
    // The version text of this build (the project's version).
    static const char* version();
    static void Quit();

    // What was asked for since the last Reset, in order.
    static const std::vector<std::string>& openedUrls();
    static int quitRequests();

    static void SetUrlHandler(UrlHandler handler);
    static void SetQuitHandler(QuitHandler handler);
    // Forgets the requests and the handlers.
    static void Reset();
};

} // namespace Vorek::Platform::Engine
