/*
 * Collects engine errors from Init on and sends them, with the serialised game state, when the
 * user presses send. The log handler fills the error table together with the script state at the
 * moment of each error, and Send later turns that table into a page. The handler points back to
 * this object, so every way of ending the object goes through Unsubscribe.
 */
#include "Test/DebugConsole/DebugConsoleBugReport.h"

#include "Contexts/Contexts.h"
#include "Platform/Core/Guid.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Tools/DebugTools.h"
#include "Views/Grades/BotRequests.h"

namespace Test::DebugConsole {

using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::LogLevel;

DebugConsoleBugReport::~DebugConsoleBugReport() { Unsubscribe(); }

void DebugConsoleBugReport::Unsubscribe()
{
    // The engine may be gone before this object is destroyed, hence the check. The token -1 means
    // no handler, so OnDestroy followed by the destructor removes it only once.
    if (subscription_ >= 0 && Engine::HasCurrent()) Engine::Current().log().messageLogged.Remove(subscription_);
    subscription_ = -1;
}

void DebugConsoleBugReport::OnDestroy() { Unsubscribe(); }

void DebugConsoleBugReport::Init(Contexts& contexts, Vorek::Services::CoroutineManagerService* routines)
{
    contexts_ = &contexts;
    routines_ = routines;
    errors_.Clear();
    // Any earlier handler goes first, because its token would be lost when the new one is stored.
    Unsubscribe();
    subscription_ = Engine::Current().log().messageLogged.Add([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error || contexts_ == nullptr) return;
        errors_.Record(message, "", Vorek::Tools::DebugTools::GetScriptState(*contexts_->game));
    });
    if (sendComment != nullptr) sendComment->AddOnClick([this] { Send(); });
    if (closeButton != nullptr) closeButton->AddOnClick([this] { Close(); });
    if (hasSceneObject()) sceneObject().SetActive(false);
}

void DebugConsoleBugReport::Send()
{
    // The fresh id opens the captions of both documents, so the two uploads can be matched as one
    // report.
    const std::string id = Vorek::Platform::Core::Guid::NewGuid().ToCompactString();
    const std::string mail = email != nullptr ? email->text() : std::string();
    const std::string text = comment != nullptr ? comment->text() : std::string();
    const std::string title = id + "\n" + mail + "\n" + text;
    const std::string scriptState =
        contexts_ != nullptr ? Vorek::Tools::DebugTools::GetScriptState(*contexts_->game) : std::string();
    if (bot != nullptr) {
        // The viewed entities are marked before currentState is called, so that the marks can be
        // part of the serialised state.
        if (contexts_ != nullptr) Vorek::Services::SaveLoadService::SaveLoadService::MarkViewedEntities(*contexts_);
        // Without a currentState function the document is still sent, with empty content.
        std::vector<std::uint8_t> state = currentState ? currentState() : std::vector<std::uint8_t>();
        bot->SendDocument(std::string(state.begin(), state.end()),
                          Vorek::Services::SaveLoadService::SaveLoadService::DebugSaveDocumentName,
                          id + "\n" + mail + "\n" + scriptState);
        bot->SendDocument(errors_.Document(title), "errors.html", title);
    } else {
        Vorek::Platform::Engine::Debug::LogError("No bot requests: the bug report is not sent.");
    }
    // The panel hides even when there was no bot to send through; the log entry is then the only
    // sign of it.
    if (hasSceneObject()) sceneObject().SetActive(false);
}

void DebugConsoleBugReport::Close()
{
    if (hasSceneObject()) sceneObject().SetActive(false);
}

} // namespace Test::DebugConsole
