#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Contexts;
class ServicesEntity;

namespace Vorek::Systems::LogicSystems {

// Per triggered object, draws one of its remaining requests (after the ranking there
// is one), records on the process data the graph user the reaction acts for, flags
// the request ExecutedReaction and pushes the reaction's command for the object on
// this system's own lane.
class RandomExecuteReactionSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit RandomExecuteReactionSystem(Contexts& contexts);

    // The lane the chosen commands are pushed on.
    int lane() const;

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    struct ObjectRequests {
        std::uint64_t triggeredObjectId = 0;
        std::vector<LogicConfigEntity*> requests;
    };

    void Choose(std::uint64_t triggeredObjectId, LogicConfigEntity& request);

    Contexts& contexts_;
    // The executor's holder, kept: every chosen reaction pushes its command.
    Platform::Ecs::Group<ServicesEntity>& holders_;
    // Reused between runs: the first groupsInUse_ entries are this run's.
    std::vector<ObjectRequests> groups_;
    std::size_t groupsInUse_ = 0;
    Platform::Core::FlatKeyMap<std::uint64_t, std::size_t> groupByObject_;
};

} // namespace Vorek::Systems::LogicSystems
