#pragma once

// The executor's system list, run once per logic pass, and the features it holds.

#include "Feature.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"
#include "Systems/PendingFeature.h"

#include <functional>
#include <memory>
#include <string_view>

class Contexts;

namespace Vorek::Configs {
class Configs;
class ReactionsLogicConfig;
} // namespace Vorek::Configs

namespace Vorek::Systems::LogicSystems {

// Reaction selection. Its first system builds the reactions and scripts at start;
// the triggers, pools and the choice of a reaction follow it.
class ReactionsPoolLogicFeature final : public Feature {
public:
    ReactionsPoolLogicFeature(Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);
};

// Script execution. Its first system makes the script containers at start.
class ScriptLogicFeature final : public Feature {
public:
    ScriptLogicFeature(Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);
};

// The ten members, in order: ExecuteCommandsFromExecutorStackSystem,
// TriggerGameEventActionSystem, ReactionsPoolLogicFeature, MoodsFeature,
// VorekFeedbackFeature, ScriptLogicFeature, ActionsFeature, GameLogicIterationSystem,
// CleanupGameLogicEvents, CleanupExecutedCommandsSystem.
class GameLogicSystems final : public Feature {
public:
    // Given the name of a member, a system to add in its place, or null to add the
    // member itself.
    using MemberReplacement = std::function<std::unique_ptr<Platform::Ecs::ISystem>(std::string_view member)>;

    static constexpr std::string_view MemberNames[] = {
        "ExecuteCommandsFromExecutorStackSystem",
        "TriggerGameEventActionSystem",
        "ReactionsPoolLogicFeature",
        "MoodsFeature",
        "VorekFeedbackFeature",
        "ScriptLogicFeature",
        "ActionsFeature",
        "GameLogicIterationSystem",
        "CleanupGameLogicEvents",
        "CleanupExecutedCommandsSystem",
    };

    GameLogicSystems(Contexts& contexts, const Configs::Configs& configs, const MemberReplacement& replace = {});
};

} // namespace Vorek::Systems::LogicSystems
