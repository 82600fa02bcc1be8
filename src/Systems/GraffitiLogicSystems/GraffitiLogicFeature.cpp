#include "Systems/GraffitiLogicSystems/GraffitiLogicFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"
#include "Systems/PendingFeature.h"

namespace {

// The members that come with the timed, partial-rub and toxic inscriptions.
VOREK_PENDING_ENTRY(TimerGraffitiLogicSystem);
VOREK_PENDING_ENTRY(TimerScaleProgressSystem);
VOREK_PENDING_ENTRY(TimerGraffitiText25FrameSystem);
VOREK_PENDING_ENTRY(ChangePartialRubbedGraffitiLogicSystem);
VOREK_PENDING_ENTRY(ToxicGraffitiLogicSystem);
VOREK_PENDING_ENTRY(ToxicGraffitiColorChangeSystem);

} // namespace

GraffitiLogicFeature::GraffitiLogicFeature(Contexts& contexts) : Feature("GraffitiLogicFeature")
{
    using namespace Vorek::Systems::GraffitiLogicSystems;
    Add<GraffitiEffectOnViewLoadTriggerSystem>(contexts);
    Add<CompleteGraffitiEffectHandleSystem>(contexts);
    Add<TimerGraffitiLogicSystem>(contexts);
    Add<TimerScaleProgressSystem>(contexts);
    Add<TimerGraffitiText25FrameSystem>(contexts);
    Add<TapGraffitiViewLogicSystem>(contexts);
    Add<TapGraffitiViewUpdater>(contexts);
    Add<ChangeTappedMultitapGraffitiLogicSystem>(contexts);
    Add<MultitapGraffitiLogicSystem>(contexts);
    Add<ChangeRubbedGraffitiLogicSystem>(contexts);
    Add<RubGraffitiVibrationSystem>(contexts);
    Add<RubGraffitiLogicSystem>(contexts);
    Add<ChangePartialRubbedGraffitiLogicSystem>(contexts);
    Add<ToxicGraffitiLogicSystem>(contexts);
    Add<ToxicGraffitiColorChangeSystem>(contexts);
    Add<SimpleTapHiddenDisablableGraffitiSystem>(contexts);
}
