/*
 * Builds the feature by adding its systems to the base Feature, each constructed from the same
 * Contexts. The sequence of the Add calls is the order of the passes, so moving a line changes
 * which system sees another's changes first.
 */
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/MoodSystem/ChangeMoodParamSystem.h"
#include "Systems/LogicSystems/MoodSystem/HandleQuestionResponseSystem.h"
#include "Systems/LogicSystems/MoodSystem/HandleVorekReactionsSystem.h"
#include "Systems/LogicSystems/MoodSystem/MoodIndicatorSystems.h"

namespace Vorek::Systems::LogicSystems::MoodSystem {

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
