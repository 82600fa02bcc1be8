/*
 * Keeps a running good and bad tally for each series of questions. A response event leads by id to
 * the question entity, whose counter type gives both the tag of the tally entity and the way an
 * answer is scored. Questions with the same DataName therefore share one tally, found again by its
 * tag on later answers.
 */
#include "Systems/LogicSystems/MoodSystem/HandleQuestionResponseSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"

namespace Vorek::Systems::LogicSystems::MoodSystem {

HandleQuestionResponseSystem::HandleQuestionResponseSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::QuestionResponseEvent())),
      contexts_(contexts)
{
}

bool HandleQuestionResponseSystem::Filter(LogicConfigEntity& entity) { return entity.isQuestionResponseEvent(); }

void HandleQuestionResponseSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* command : entities) {
        if (!command->hasTriggeredObjectId()) continue;
        GameEntity* question = ContextsExtensions::GetEntityWithUnsavableId(game, command->triggeredObjectId().Value);
        if (question == nullptr || !question->hasQuestionCounterType() || !question->hasQuestionResponse()) continue;
        const ::QuestionCounterTypeComponent& type = question->questionCounterType();
        if (type.CounterType == ::QuestionResponseCouterType::None) continue;
        // The name and both enum values are taken out before an entity is created or changed, so
        // the scoring below no longer depends on the question's components.
        const std::string dataName = type.DataName;
        const ::QuestionResponseCouterType counterType = type.CounterType;
        const ::QuestionResponseType response = question->questionResponse().Response;

        GameEntity* counter = ContextsExtensions::GetEntityWithTag(game, dataName);
        if (counter == nullptr) {
            counter = &game.CreateEntity();
            // Tagged first, so that the counter is known by its tag from its start.
            counter->AddTag(dataName);
            counter->AddQuestionCounter(0, 0);
            counter->isSavableEntity(true);
        }
        // A tagged entity without a QuestionCounter is counted from zero.
        int good = counter->hasQuestionCounter() ? counter->questionCounter().Good : 0;
        int bad = counter->hasQuestionCounter() ? counter->questionCounter().Bad : 0;
        const bool direct = counterType == ::QuestionResponseCouterType::Direct;
        // Any counter type other than Direct gets the swapped scoring here, None having been
        // skipped above. With Inverse, a No turns (2, 1) into (3, 1) and a Yes turns it into (2,
        // 2). A response that is neither Yes nor No leaves both numbers as they were.
        if (response == ::QuestionResponseType::Yes) (direct ? good : bad) += 1;
        if (response == ::QuestionResponseType::No) (direct ? bad : good) += 1;
        counter->ReplaceQuestionCounter(good, bad);
    }
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
