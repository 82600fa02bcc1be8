#pragma once

// Test stand-ins for the HUD's services: a localization over a small table, and a
// text HUD animator that records what it is asked and completes when the test says.

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/Localization/ILocalization.h"
#include "Services/UITextHud/UITextHudAnimator.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Testing {

// Texts by key, one per language; a key it lacks reads as itself, an empty key
// "null", as the game's localization answers.
class TableLocalization final : public ::ILocalization {
public:
    TableLocalization& Text(std::string key, std::string russian, std::string english)
    {
        texts_[std::move(key)] = {std::move(russian), std::move(english)};
        return *this;
    }

    const std::string& Get(const std::string& key, ::Vorek::Language language) const override
    {
        static const std::string null = "null";
        if (key.empty()) return null;
        const auto found = texts_.find(key);
        if (found == texts_.end()) return key;
        return language == ::Vorek::Language::English ? found->second.second : found->second.first;
    }

private:
    std::map<std::string, std::pair<std::string, std::string>> texts_;
};

class RecordingUITextHudAnimator final : public ::UITextHudAnimator {
public:
    // The tag of its completion-handler entity, as the scene's animator has it.
    static constexpr const char* CompletionTag = "UITextHudAnimator";

    explicit RecordingUITextHudAnimator(Contexts& contexts) : contexts_(contexts) {}

    // Registers a new animator in the services context and returns it.
    static RecordingUITextHudAnimator& Install(Contexts& contexts)
    {
        auto animator = std::make_shared<RecordingUITextHudAnimator>(contexts);
        contexts.services->ReplaceUITextHudAnimator(animator);
        return *animator;
    }

    struct Animation {
        // The list as handed over (shared with its node).
        std::shared_ptr<Parts> parts;
        // The localized texts of its parts at the call, in order.
        std::vector<std::string> texts;
    };

    void SetAnimation(const std::shared_ptr<Parts>& parts) override
    {
        Animation animation{parts, {}};
        if (parts)
            for (const auto& part : *parts) animation.texts.push_back(part ? part->LocalizedText : "<null part>");
        animations.push_back(std::move(animation));
        SetBlocked(true);
    }

    void SetActiveBlackBackground(bool isActive) override { blackBackgroundCalls.push_back(isActive); }

    // The running sequence ends: HudAnimationActionComplete is raised for the
    // completion-handler entity, and the game is unblocked.
    void Complete()
    {
        GameContext& game = *contexts_.game;
        GameEntity* handler = nullptr;
        for (GameEntity* entity : game.GetGroup(GameMatcher::Tag()).GetEntities())
            if (entity->tag().Value == CompletionTag) handler = entity;
        if (handler == nullptr) {
            handler = &game.CreateEntity();
            handler->AddTag(CompletionTag);
        }
        Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(*handler, game, *contexts_.services,
                                                               ::GameLogicEvent::HudAnimationActionComplete);
        SetBlocked(false);
    }

    std::vector<Animation> animations;
    std::vector<bool> blackBackgroundCalls;

private:
    void SetBlocked(bool value)
    {
        if (UIEntity* root = contexts_.uI->uIRootEntity()) root->isGameBlocked(value);
    }

    Contexts& contexts_;
};

} // namespace Vorek::Testing
