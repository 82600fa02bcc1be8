#pragma once

// A logic-pass world with Vorek's mood: the real MoodsFeature in its place of the
// game-logic list, Vorek's state entity (Love, Shark, a mood, an UnsavableId) and the
// current mood points.

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorek::Testing {

class MoodWorld : public TestWorld {
public:
    // The floating value of every change draws its flight: the engine's seeded generator
    // answers, unless a test scripts the draws (engine().random().SetSource(&random)).
    MoodWorld()
    {
        ReplaceMember<Systems::LogicSystems::MoodSystem::MoodsFeature>("MoodsFeature", contexts);
        engine().random().SetSource(nullptr);
    }

    GameEntity& AddVorek(float love = 0.0f, float shark = 0.0f, VorekMood mood = VorekMood::Lyric)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.isVorekState(true);
        entity.AddLove(love);
        entity.AddShark(shark);
        MoodExtentions::SetMood(entity, mood);
        Logic::ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts.services);
        vorek = &entity;
        return entity;
    }

    MoodPointsSet& SetPoints(float lyricVorek, float aggroVorek)
    {
        auto set = std::make_shared<MoodPointsSet>();
        set->LyricVorek = lyricVorek;
        set->AggroVorek = aggroVorek;
        contexts.calculations->SetMoodPoints(set);
        return *set;
    }

    LogicConfigEntity& Change(float amount, int componentIndex, std::uint64_t containerId)
    {
        LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
        command.AddChangeMoodParamCommand(amount, componentIndex, containerId);
        return command;
    }
    LogicConfigEntity& ChangeVorek(float amount, int componentIndex)
    {
        return Change(amount, componentIndex, vorek->unsavableId().Value);
    }

    // A reaction request whose combo matched and whose reaction was chosen.
    LogicConfigEntity& ExecutedCombo(::ReactionSpeedType speed, ::GestureType gesture = ::GestureType::Tap,
                                     bool executed = true)
    {
        LogicConfigEntity& request = contexts.logicConfig->CreateEntity();
        request.isExecutedReaction(executed);
        request.AddVorekComboEvent(gesture, speed);
        return request;
    }

    int CommandsAlive() { return Count(LogicConfigMatcher::ChangeMoodParamCommand()); }
    int SoundCommandsAlive() { return Count(LogicConfigMatcher::PlayMoodSoundCommand()); }

    std::vector<CalculationsEntity*> Deltas()
    {
        auto found = contexts.calculations->GetGroup(CalculationsMatcher::ParamsDelta()).GetEntities();
        return {found.begin(), found.end()};
    }

    GameEntity* vorek = nullptr;

private:
    int Count(const Platform::Ecs::Matcher& matcher)
    {
        return static_cast<int>(contexts.logicConfig->GetGroup(matcher).count());
    }
};

} // namespace Vorek::Testing
