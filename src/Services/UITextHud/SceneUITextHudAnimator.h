#pragma once

// The scene's text HUD animator: the behaviour of the HUD object of the game scene.
// It shows queued story texts one after another (a text HUD queue), holds the screen
// blocker and the black background, the view samples of HUD texts and zoom frames with
// their parent containers, and the full-screen video image. At its start it registers
// itself as the services' UITextHudAnimator and ScreenBlockerServices and makes the
// HudTextAnimationCallbackHandler entity named in every completion event.

#include "ComponentListeners/TrackedEntity.h"
#include "Platform/Engine/Routines.h"
#include "Platform/Engine/Scenes.h"
#include "Services/UITextHud/IScreenBlocker.h"
#include "Services/UITextHud/UITextHudAnimator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class ServicesContext;
class UIContext;
class UIEntity;
class IPoolManager;

namespace Vorek::Platform::Engine {
class Transform;
}

namespace Vorek::Services::UITextHud {

class GameBlocker;
class UIText;
class UITextViewContainer;
class UIVideoRenderer;
class UIZoomFrame;
class UIZoomFrameContainer;

class UITextHudAnimator final : public Platform::Engine::Behaviour,
                                public ::UITextHudAnimator,
                                public ::IScreenBlocker {
public:
    // Scene data and injected services, in their declared order.
    Platform::Engine::Transform* blackBackground = nullptr;
    std::string Tag = "UITextHudAnimator";
    ::GameEntity* CompleteEventHandler = nullptr;
    ::GameContext* gameContext = nullptr;
    Platform::Engine::Transform* layoutGroup = nullptr;
    Platform::Engine::Transform* zoomFramePlace = nullptr;
    ::IPoolManager* poolManager = nullptr;
    ::ServicesContext* servicesContext = nullptr;
    // The texts of the running queue, in the order shown.
    std::vector<UIText*> texts;
    ::UIContext* uiContext = nullptr;
    GameBlocker* blockerObj = nullptr;
    std::shared_ptr<UIText> uiTextSample;
    std::shared_ptr<UIZoomFrame> uiZoomFrameSample;
    std::shared_ptr<UITextViewContainer> SortedTextsContainer;
    std::shared_ptr<UIZoomFrameContainer> ZoomFrameContainer;
    UIVideoRenderer* VideoRenderer = nullptr;

    // Takes the contexts (game, services, uI) and the pool manager.
    void Inject(Contexts& contexts, ::IPoolManager& pool);

    // ::UITextHudAnimator
    void SetAnimation(const std::shared_ptr<Parts>& parts) override;
    void SetActiveBlackBackground(bool isActive) override;

    // ::IScreenBlocker
    void AddUIBlockRequester(Platform::Ecs::Entity& entity) override;
    void RemoveUIBlockRequester(Platform::Ecs::Entity& entity) override;

    // The requesters of the blocker, for tests.
    std::size_t requesterCount() const;
    // Whether a queue is showing.
    bool running() const;

    void Start() override;
    // Steps the delay routine by the engine's scaled frame time.
    void Update() override;
    void OnDestroy() override;

    // A queue is marked TextHudQueueRunning on the uI root, saved with the game, from
    // its start until the story has had its completion. A start that finds the mark
    // (the last run ended while a queue showed) holds the game blocked and raises the
    // completion at its first update, so the story waiting for it goes on. The
    // preference earlier builds marked a queue with is taken as the mark and deleted.
    static constexpr std::string_view LegacyRunningQueuePreference = "UITextHudQueueRunning";

    // The queues waiting for the running one to end.
    std::size_t waitingQueues() const { return waiting_.size() - waitingHead_; }

private:
    void StartQueue(std::shared_ptr<Parts> parts);
    // Step A for the current part.
    void ShowPart();
    // Step B: waits the current part's delay.
    void Hold();
    // Step C.
    void Advance();
    // Step D.
    void Complete();
    void ClearTexts();
    void RaiseCompletion();
    ::GameEntity& CompletionHandler();
    ::UIEntity* UIRoot();
    // Takes or lets go of the animator's one hold of the game block.
    void SetGameBlocked(bool blocked);
    void TakeUpInterruptedQueue(::UIEntity& root);
    void CompleteInterruptedQueue();
    // Lifts the mark once `event`, the last completion raised, is destroyed.
    void WatchCompletion(::GameEntity& event);
    void StopWatchingCompletion();
    void ApplyBlocker();
    const ::UITextHudAnimationPartInfo* CurrentPart() const;

    Contexts* contexts_ = nullptr;
    ComponentListeners::TrackedEntity<::GameEntity> handler_;
    // The delay routine started last, or none.
    std::optional<Platform::Engine::Routine> timeDelayRoutine;
    std::unordered_set<Platform::Ecs::Entity*> requesters;
    // Oldest first from waitingHead_ on; the list keeps its storage as queues come
    // and go, where a deque's blocks would be made and freed as it moves.
    std::vector<std::shared_ptr<Parts>> waiting_;
    std::size_t waitingHead_ = 0;
    // The texts ClearTexts walks, the list kept between queues.
    std::vector<UIText*> clearing_;
    std::shared_ptr<Parts> current_;
    std::size_t partIndex_ = 0;
    bool running_ = false;
    // A queue ended while others wait: the next starts at the next update.
    bool startNext_ = false;
    // Grows with every queue, so a fade-in of an ended queue does nothing.
    std::uint64_t queueSerial_ = 0;
    bool started_ = false;
    // Whether the animator holds the game blocked.
    bool blocks_ = false;
    // A queue of the last run waits for its completion.
    bool completeInterrupted_ = false;
    ComponentListeners::TrackedEntity<::GameEntity> heardEvent_;
    int heardToken_ = 0;
};

} // namespace Vorek::Services::UITextHud
