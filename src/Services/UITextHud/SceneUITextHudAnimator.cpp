#include "Services/UITextHud/SceneUITextHudAnimator.h"

#include "Behaviours/UIRootBehaviour.h"
#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/UITextHud/GameBlocker.h"
#include "Services/UITextHud/GameBlocks.h"
#include "Services/UITextHud/UIText.h"
#include "Views/UIViewContainer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Vorek::Services::UITextHud {

using Platform::Engine::Debug;
using Platform::Engine::Engine;

namespace {

// A part's fade-in when the list holds no part at its place.
constexpr float DefaultFadeInTime = 0.15f;

Platform::Engine::Routine WaitFor(float seconds) { co_await Platform::Engine::WaitForSeconds{seconds}; }

} // namespace

void UITextHudAnimator::Inject(Contexts& contexts, ::IPoolManager& pool)
{
    contexts_ = &contexts;
    gameContext = contexts.game.get();
    servicesContext = contexts.services.get();
    uiContext = contexts.uI.get();
    poolManager = &pool;
}

std::size_t UITextHudAnimator::requesterCount() const { return requesters.size(); }

bool UITextHudAnimator::running() const { return running_; }

// ::UITextHudAnimator

void UITextHudAnimator::SetAnimation(const std::shared_ptr<Parts>& parts)
{
    // A queue asked for while another runs waits its turn.
    if (running_ || startNext_) {
        waiting_.push_back(parts);
        return;
    }
    StartQueue(parts);
}

void UITextHudAnimator::SetActiveBlackBackground(bool isActive)
{
    if (blackBackground != nullptr && blackBackground->hasSceneObject())
        blackBackground->sceneObject().SetActive(isActive);
}

// The text HUD queue

void UITextHudAnimator::StartQueue(std::shared_ptr<Parts> parts)
{
    running_ = true;
    ++queueSerial_;
    current_ = std::move(parts);
    partIndex_ = 0;
    if (current_ && !current_->empty()) ShowPart();
    SetGameBlocked(true);
    if (::UIEntity* root = UIRoot()) root->isTextHudQueueRunning(true);
    // An empty queue completes at once.
    if (!current_ || current_->empty()) Complete();
}

const ::UITextHudAnimationPartInfo* UITextHudAnimator::CurrentPart() const
{
    if (!current_ || partIndex_ >= current_->size()) return nullptr;
    return (*current_)[partIndex_].get();
}

void UITextHudAnimator::ShowPart()
{
    if (poolManager == nullptr || !uiTextSample)
        throw std::logic_error("The text HUD animator has no pool or no text sample to show a queue with.");
    UIText* const text = poolManager->Pull<UIText>(*uiTextSample);
    if (text == nullptr) throw std::logic_error("The text HUD's text sample gives no UIText.");
    text->sceneObject().SetActive(true);
    if (layoutGroup != nullptr) text->transform().SetParent(layoutGroup, true);
    texts.push_back(text);

    // A missing part shows an empty text for the default fade-in and no delay.
    const ::UITextHudAnimationPartInfo* const part = CurrentPart();
    static const std::string noText;
    text->SetText(part != nullptr ? part->LocalizedText : noText);
    const std::uint64_t serial = queueSerial_;
    text->Show(part != nullptr ? part->FadeInTime : DefaultFadeInTime, [this, serial] {
        if (serial == queueSerial_ && running_) Hold();
    });
}

void UITextHudAnimator::Hold()
{
    const ::UITextHudAnimationPartInfo* const part = CurrentPart();
    timeDelayRoutine.reset();
    timeDelayRoutine.emplace(WaitFor(part != nullptr ? part->TimeDelay : 0.0f));
    // A started routine runs up to its first wait at once.
    timeDelayRoutine->Step(0.0f);
}

void UITextHudAnimator::Advance()
{
    ++partIndex_;
    if (current_ && partIndex_ < current_->size())
        ShowPart();
    else
        Complete();
}

void UITextHudAnimator::Complete()
{
    ++queueSerial_;
    ClearTexts();
    RaiseCompletion();
    running_ = false;
    current_.reset();
    partIndex_ = 0;
    if (waitingQueues() > 0) {
        // The game stays blocked until the last waiting queue has ended.
        startNext_ = true;
        return;
    }
    SetGameBlocked(false);
}

void UITextHudAnimator::ClearTexts()
{
    // A copy, kept from queue to queue, walked while the pool takes the texts back.
    std::vector<UIText*> shown = std::move(clearing_);
    shown.assign(texts.begin(), texts.end());
    for (UIText* text : shown) {
        ComponentListeners::TrackedEntity<::GameEntity> bound;
        if (ComponentListeners::IViewController* view = text->View())
            if (::GameEntity* entity = view->Entity()) bound.Set(*entity);
        if (poolManager != nullptr) poolManager->Push(*text);
        if (::GameEntity* entity = bound.Get()) entity->Destroy();
    }
    texts.clear();
    shown.clear();
    clearing_ = std::move(shown);
    timeDelayRoutine.reset();
}

::GameEntity& UITextHudAnimator::CompletionHandler()
{
    if (::GameEntity* handler = handler_.Get()) {
        CompleteEventHandler = handler;
        return *handler;
    }
    if (gameContext == nullptr || servicesContext == nullptr)
        throw std::logic_error("The text HUD animator was not injected.");
    ::GameEntity* handler = ContextsExtensions::GetEntityWithTag(*gameContext, Tag);
    if (handler == nullptr) {
        handler = &gameContext->CreateEntity();
        handler->isHudTextAnimationCallbackHandler(true);
        handler->AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*servicesContext));
        handler->AddTag(Tag);
    }
    handler_.Set(*handler);
    CompleteEventHandler = handler;
    return *handler;
}

void UITextHudAnimator::RaiseCompletion()
{
    ::GameEntity& handler = CompletionHandler();
    ::GameEntity& event = Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(
        handler, *gameContext, *servicesContext, ::GameLogicEvent::HudAnimationActionComplete);
    // The queue's mark stays until the story has had the completion: the executor's
    // pass that hears the event destroys it, before the state is saved again. A state
    // saved earlier (the game quit or paused in between) still has the mark, and the
    // next start raises the completion again.
    if (waitingQueues() == 0) WatchCompletion(event);
}

void UITextHudAnimator::WatchCompletion(::GameEntity& event)
{
    StopWatchingCompletion();
    if (gameContext == nullptr) return;
    heardEvent_.Set(event);
    heardToken_ = gameContext->OnEntityWillBeDestroyed.Add(
        [this](Platform::Ecs::ContextBase&, Platform::Ecs::Entity& destroyed) {
            if (&destroyed != heardEvent_.Get()) return;
            StopWatchingCompletion();
            // A queue started since keeps the mark for its own completion.
            if (running_ || startNext_ || uiContext == nullptr) return;
            if (::UIEntity* root = uiContext->uIRootEntity()) root->isTextHudQueueRunning(false);
        });
}

void UITextHudAnimator::StopWatchingCompletion()
{
    if (heardToken_ != 0 && gameContext != nullptr) gameContext->OnEntityWillBeDestroyed.Remove(heardToken_);
    heardToken_ = 0;
    heardEvent_.Reset();
}

// The block

::UIEntity* UITextHudAnimator::UIRoot()
{
    if (uiContext == nullptr) return nullptr;
    return &Behaviours::UIRootBehaviour::GetOrCreateUIRoot(*uiContext);
}

void UITextHudAnimator::SetGameBlocked(bool blocked)
{
    if (blocks_ == blocked) return;
    ::UIEntity* const root = UIRoot();
    if (root == nullptr) return;
    blocks_ = blocked;
    if (blocked)
        GameBlocks::Acquire(*root);
    else
        GameBlocks::Release(*root);
}

void UITextHudAnimator::TakeUpInterruptedQueue(::UIEntity& root)
{
    bool interrupted = root.isTextHudQueueRunning();
    // Earlier builds marked a running queue in the preferences.
    if (Engine::HasCurrent()) {
        auto& preferences = Engine::Current().preferences();
        const std::string key(LegacyRunningQueuePreference);
        if (preferences.HasKey(key)) {
            preferences.DeleteKey(key);
            interrupted = true;
        }
    }
    // A block a restored root brings holds only as long as its holders do.
    GameBlocks::Refresh(root);
    if (!interrupted) return;
    Debug::Log("A text HUD queue was cut short when the game last ended: its completion is raised again.");
    root.isTextHudQueueRunning(true);
    // The game stays blocked until the completion is raised, at the first update.
    SetGameBlocked(true);
    completeInterrupted_ = true;
}

void UITextHudAnimator::CompleteInterruptedQueue()
{
    completeInterrupted_ = false;
    RaiseCompletion();
    if (!running_ && !startNext_) SetGameBlocked(false);
}

// ::IScreenBlocker

void UITextHudAnimator::AddUIBlockRequester(Platform::Ecs::Entity& entity)
{
    requesters.insert(&entity);
    ApplyBlocker();
}

void UITextHudAnimator::RemoveUIBlockRequester(Platform::Ecs::Entity& entity)
{
    requesters.erase(&entity);
    ApplyBlocker();
}

void UITextHudAnimator::ApplyBlocker()
{
    if (blockerObj != nullptr) blockerObj->SetRequested(!requesters.empty());
}

// Life

void UITextHudAnimator::Start()
{
    if (contexts_ == nullptr) throw std::logic_error("The text HUD animator starts without its contexts.");
    started_ = true;
    ::UIEntity* const root = UIRoot();
    // Before any queue of this run: a running mark now is one of the last run.
    if (!running_ && root != nullptr) TakeUpInterruptedQueue(*root);

    // Held without ownership: the services context never keeps the scene's object alive.
    servicesContext->ReplaceUITextHudAnimator(
        std::shared_ptr<::UITextHudAnimator>(std::shared_ptr<void>(), static_cast<::UITextHudAnimator*>(this)));
    servicesContext->ReplaceScreenBlockerServices(
        std::shared_ptr<::IScreenBlocker>(std::shared_ptr<void>(), static_cast<::IScreenBlocker*>(this)));

    CompletionHandler();

    if (layoutGroup != nullptr) SortedTextsContainer = std::make_shared<UITextViewContainer>(*layoutGroup);
    if (zoomFramePlace != nullptr) ZoomFrameContainer = std::make_shared<UIZoomFrameContainer>(*zoomFramePlace);

    if (blockerObj != nullptr) {
        if (blockerObj->gameContext == nullptr) blockerObj->Inject(*gameContext);
        if (root != nullptr) blockerObj->Listen(*root);
        ApplyBlocker();
    }
}

void UITextHudAnimator::Update()
{
    // After the controller's first update: the story's graph is restored and waits.
    if (completeInterrupted_) CompleteInterruptedQueue();
    if (startNext_ && !running_) {
        startNext_ = false;
        if (waitingQueues() > 0) {
            std::shared_ptr<Parts> next = std::move(waiting_[waitingHead_++]);
            if (waitingHead_ == waiting_.size()) {
                waiting_.clear();
                waitingHead_ = 0;
            } else if (2 * waitingHead_ >= waiting_.size()) {
                waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(waitingHead_));
                waitingHead_ = 0;
            }
            StartQueue(std::move(next));
        }
    }
    if (!timeDelayRoutine || !Engine::HasCurrent()) return;
    timeDelayRoutine->Step(Engine::Current().time().deltaTime());
    if (!timeDelayRoutine->done()) return;
    timeDelayRoutine.reset();
    Advance();
}

void UITextHudAnimator::OnDestroy()
{
    // A queue still running, or one whose completion the story has not had, keeps its
    // mark: the next start raises its completion.
    ++queueSerial_;
    timeDelayRoutine.reset();
    StopWatchingCompletion();
    if (blockerObj != nullptr) blockerObj->StopListening();
    if (servicesContext != nullptr && started_) {
        if (servicesContext->hasUITextHudAnimator() &&
            servicesContext->uITextHudAnimator().Value.get() == static_cast<::UITextHudAnimator*>(this))
            servicesContext->RemoveUITextHudAnimator();
        if (servicesContext->hasScreenBlockerServices() &&
            servicesContext->screenBlockerServices().Value.get() == static_cast<::IScreenBlocker*>(this))
            servicesContext->RemoveScreenBlockerServices();
    }
}

} // namespace Vorek::Services::UITextHud
