#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/MoodSystem/ChangeMoodParamSystem.h"
#include "Systems/LogicSystems/MoodSystem/HandleVorekReactionsSystem.h"
#include "Systems/PendingFeature.h"

namespace Vorek::Systems::LogicSystems::MoodSystem {

namespace {

// The members that come with the questions and with the mood indicators.
VOREK_PENDING_ENTRY(HandleQuestionResponseSystem);
VOREK_PENDING_ENTRY(ChangeMoodParamsIndicator);
VOREK_PENDING_ENTRY(MoodParamsBarSystem);
VOREK_PENDING_ENTRY(MoodBarAnimationSystem);

} // namespace

MoodsFeature::MoodsFeature(Contexts& contexts) : Feature("MoodsFeature")
{
    Add<HandleVorekReactionsSystem>(contexts);
    Add<HandleQuestionResponseSystem>(contexts);
    Add<ChangeMoodParamSystem>(contexts);
    Add<ChangeMoodParamsIndicator>(contexts);
    Add<MoodParamsBarSystem>(contexts);
    Add<MoodBarAnimationSystem>(contexts);
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
