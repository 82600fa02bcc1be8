#pragma once

// A world for the text HUD: the frame test world, the tween manager, the object pool,
// the HUD texts' template read from a HudViews.json over a small clip catalogue, and
// the game scene's HUD object built as the game builds it, its animator started.
// Frame() runs one frame the way the game does around the HUD: the GameBlocked
// listeners of the custom event systems, the scene's behaviours (the animator), then
// the tweens. Every game event raised is noted with the time it was raised at.

#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITextHud/GameBlocker.h"
#include "Services/UITextHud/HudViewTemplates.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/TextHudObject.h"
#include "Services/UITextHud/UIText.h"
#include "Systems/CustomEventListeners/GameBlockedEventSystem.h"
#include "UI/UIEntity.h"
#include "Views/UIViewContainer.h"
#include "support/FrameTestWorld.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {

struct UITextHudRaisedEvent {
    GameLogicEvent type;
    std::uint64_t target;
    double time;
};

class UITextHudRig {
public:
    using Parts = ::UITextHudAnimator::Parts;
    static constexpr float kFrame = 0.01f;

    // `start` false leaves the animator unstarted, for tests that set the scene up first.
    explicit UITextHudRig(bool start = true)
    {
        Contexts& c = world.contexts;
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
        c.services->ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));
        const auto clips = Platform::Clips::ClipCatalogue::Read(
            nlohmann::ordered_json::parse(R"({"Clips": {"HudTextTap": {"FrameCount": 24, "FrameRate": 24}}})"),
            "Clips.json");
        Services::UITextHud::HudViewTemplates::Register(
            nlohmann::ordered_json::parse(R"({"Templates": {"UIText": {"View": "UIText", "Size": [900, 140],
                "TapClip": "HudTextTap", "Cloud": true}}})"),
            "HudViews.json", clips, templates);
        animator = &Services::UITextHud::BuildTextHud(scene, c, pool, templates);
        eventsToken = c.game->GetGroup(GameMatcher::GameLogicEvent())
                          .OnEntityAdded.Add([this](Platform::Ecs::GroupBase&, Platform::Ecs::Entity& entity, int,
                                                    Platform::Ecs::IComponent*) {
                              const auto& event = static_cast<GameEntity&>(entity).gameLogicEvent();
                              raised.push_back({event.EventType, event.TriggeredEntityId, time});
                          });
        if (start) Start();
    }
    ~UITextHudRig()
    {
        world.contexts.game->GetGroup(GameMatcher::GameLogicEvent()).OnEntityAdded.Remove(eventsToken);
    }
    UITextHudRig(const UITextHudRig&) = delete;
    UITextHudRig& operator=(const UITextHudRig&) = delete;

    void Start() { animator->Start(); }

    // One frame of `seconds`.
    void Frame(float seconds = kFrame)
    {
        world.Advance(seconds);
        time += seconds;
        static_cast<Platform::Ecs::IExecuteSystem&>(blocked).Execute();
        animator->Update();
        tweens.Update(seconds);
    }

    UIEntity& uiRoot() { return *world.contexts.uI->uIRootEntity(); }
    bool gameBlocked() { return uiRoot().isGameBlocked(); }
    Services::UITextHud::GameBlocker& blocker() { return *animator->blockerObj; }

    // A list of parts with these delays and fade-ins; texts "part 1", "part 2", ...
    static std::shared_ptr<Parts> MakeParts(std::vector<std::pair<float, float>> fadeInAndDelay)
    {
        auto parts = std::make_shared<Parts>();
        for (const auto& [fadeIn, delay] : fadeInAndDelay) {
            auto part = std::make_shared<::UITextHudAnimationPartInfo>();
            part->FadeInTime = fadeIn;
            part->TimeDelay = delay;
            part->LocalizedText = "part " + std::to_string(parts->size() + 1);
            parts->push_back(part);
        }
        return parts;
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> shown;
        for (const Services::UITextHud::UIText* text : animator->texts) shown.push_back(text->TextMesh->text());
        return shown;
    }

    std::uint64_t handlerId() const { return animator->CompleteEventHandler->unsavableId().Value; }

    FrameTestWorld world;
    Platform::Tween::TweenManager tweens;
    PoolManager& pool = Platform::Engine::Objects().Create("Pool").AddPart<PoolManager>();
    Configs::ViewTemplates templates;
    Platform::Engine::Scene scene{1, "Game"};
    Services::UITextHud::UITextHudAnimator* animator = nullptr;
    GameBlockedEventSystem blocked{world.contexts};
    std::vector<UITextHudRaisedEvent> raised;
    Platform::Ecs::GroupBase::ChangeEvent::Token eventsToken = 0;
    double time = 0.0;
};

} // namespace Vorek::Testing
