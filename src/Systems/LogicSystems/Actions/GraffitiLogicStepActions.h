#pragma once

// Runs one phase of an inscription when its script asks for it: the step system
// marks the phase component of the command's target with Execute true, and the phase
// systems run the marked phase's modifier once and set Execute back to false. An
// entity carrying LoadedEntity (just restored from the save file) runs no phase.

#include "Feature.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::LogicSystems {

// For each command's ExecuteGraffitiLogicStepAction: the target (resolved through the
// command's process data; none is skipped silently) gets its phase component
// replaced with the same modifier and Execute true. A target without that phase's
// component is left alone; a step that is none of the three logs
// "Can't find logic for: " and the value.
class ExecuteGraffitiLogicStepActionSystem final : public Platform::Ecs::IExecuteSystem,
                                                   public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ExecuteGraffitiLogicStepActionSystem(Contexts& contexts);
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

class ExecuteGraffitiInitializeLogicActionSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ExecuteGraffitiInitializeLogicActionSystem(Contexts& contexts);
    int hash() const;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

class ExecuteGraffitiLogicActionSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ExecuteGraffitiLogicActionSystem(Contexts& contexts);
    int hash() const;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// Sends InscriptionLogicEndEvent with the inscription's localization key (when it has
// one) before the end modifier runs.
class ExecuteGraffitiEndLogicActionSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ExecuteGraffitiEndLogicActionSystem(Contexts& contexts);
    int hash() const;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

class GraffitiLogicStepActions final : public Feature {
public:
    static constexpr const char* MemberNames[] = {
        "ExecuteGraffitiLogicStepActionSystem",
        "ExecuteGraffitiInitializeLogicActionSystem",
        "ExecuteGraffitiLogicActionSystem",
        "ExecuteGraffitiEndLogicActionSystem",
    };

    explicit GraffitiLogicStepActions(Contexts& contexts);
};

} // namespace Vorek::Systems::LogicSystems
