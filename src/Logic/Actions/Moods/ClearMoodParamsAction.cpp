/*
 * Reports the mood values, zeroes them and then brings the mood bars into line, all within one
 * call. The order matters: the metric event needs Love and Shark as they were, and both are
 * overwritten right after it is sent.
 */
#include "Logic/Actions/Moods/ClearMoodParamsAction.h"

#include "Contexts/Contexts.h"
#include "Services/Localization/ILocalization.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Systems/LogicSystems/MoodSystem/MoodIndicatorSystems.h"

#include <memory>

namespace Vorek::ReactionConditionsEditor {

void ClearMoodParamsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;

    const float love = vorek->hasLove() ? vorek->love().Value : 0.0f;
    const float shark = vorek->hasShark() ? vorek->shark().Value : 0.0f;
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations,
        std::make_shared<Metrics::Events::PointsOnClearEvent>(
            Logic::ReactionsLogicExtentions::GetCurrentMainScriptId(*contexts.game), love, shark));

    // Replaced only where present, so the reset never gives the entity a parameter it did not
    // have, although the event above counts an absent one as 0.
    if (vorek->hasLove()) vorek->ReplaceLove(0.0f);
    if (vorek->hasShark()) vorek->ReplaceShark(0.0f);

    for (CalculationsEntity* delta : contexts.calculations->GetGroup(CalculationsMatcher::ParamsDelta()).GetEntities())
        delta->Destroy();

    // Every mood bar shows its name and 0.
    ServicesContext& services = *contexts.services;
    const ::ILocalization* localization = services.hasLocalization() ? services.localization().Value.get() : nullptr;
    // Only the bar texts need localization. The values and pending deltas are already reset at
    // this point, so returning here does not undo or skip them.
    if (localization == nullptr) return;
    for (GameEntity* bar : contexts.game->GetGroup(GameMatcher::OutscreenGraffiti()).GetEntities())
        bar->ReplaceText(Systems::LogicSystems::MoodSystem::MoodParamsBarSystem::BarText(
            bar->outscreenGraffiti().ValueType, bar->outscreenGraffiti().NameIndex, *localization, 0.0f));
}

} // namespace Vorek::ReactionConditionsEditor
