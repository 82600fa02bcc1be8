#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class LogicConfigEntity;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// Counts the answers of question series. Trigger: QuestionResponseEvent added on a
// logic command; filter: flagged QuestionResponseEvent. The command's triggered
// object is the question; a question that is gone, has no QuestionCounterType or
// counts None is skipped. The counter is the entity tagged with the counter type's
// DataName (made on the first counted answer with QuestionCounter (0, 0), the tag and
// SavableEntity): Direct counts yes as good and no as bad, Inverse the reverse, and
// the counter is replaced with its new values.
class HandleQuestionResponseSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit HandleQuestionResponseSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
