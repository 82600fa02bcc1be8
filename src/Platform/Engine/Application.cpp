/*
 * Keeps the recorded requests and both handlers in one shared state that every method here except
 * version goes through.
 */
#include "Platform/Engine/Application.h"

#include <utility>

namespace Vorek::Platform::Engine {

namespace {

struct ApplicationState {
    std::vector<std::string> openedUrls;
    int quitRequests = 0;
    Application::UrlHandler urlHandler;
    Application::QuitHandler quitHandler;
};

// Built on first use, so a call made during static initialization already finds it ready.
ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

} // namespace

#ifndef VOREK_VERSION
#define VOREK_VERSION "0.0.0"
#endif

const char* Application::version() { return VOREK_VERSION; }

void Application::OpenURL(const std::string& url)
{
    ApplicationState& state = State();
    // Recorded before the handler runs, so the handler finds its own request last in openedUrls.
    state.openedUrls.push_back(url);
    if (state.urlHandler) state.urlHandler(url);
}

void Application::Quit()
{
    ApplicationState& state = State();
    ++state.quitRequests;
    if (state.quitHandler) state.quitHandler();
}

// Refers to the live list: later OpenURL calls extend it and Reset empties it, so copy it to keep
// a snapshot.
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

int Application::quitRequests() { return State().quitRequests; }

void Application::SetUrlHandler(UrlHandler handler) { State().urlHandler = std::move(handler); }

void Application::SetQuitHandler(QuitHandler handler) { State().quitHandler = std::move(handler); }

void Application::Reset() { State() = ApplicationState{}; }

} // namespace Vorek::Platform::Engine
