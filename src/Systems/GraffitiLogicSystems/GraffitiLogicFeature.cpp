/*
 * Puts the inscription systems in their running order. Where one system writes a component and
 * another turns it into a picture, the writer comes first, so that a gesture shows in the same
 * frame.
 */
#include "Systems/GraffitiLogicSystems/GraffitiLogicFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"
#include "Systems/RoomGraffitiSystems/TimerGraffitiSystems.h"
#include "Systems/RoomGraffitiSystems/ToxicGraffitiSystems.h"

GraffitiLogicFeature::GraffitiLogicFeature(Contexts& contexts) : Feature("GraffitiLogicFeature")
{
    using namespace Vorek::Systems::GraffitiLogicSystems;
    using namespace Vorek::Systems::RoomGraffitiSystems;
    Add<GraffitiEffectOnViewLoadTriggerSystem>(contexts);
    Add<CompleteGraffitiEffectHandleSystem>(contexts);
    Add<TimerGraffitiLogicSystem>(contexts);
    Add<TimerScaleProgressSystem>(contexts);
    Add<TimerGraffitiText25FrameSystem>(contexts);
    // Before the updater: an inscription handled here has lost TapGraffitiLogic, so the updater no
    // longer counts it as waiting.
    Add<TapGraffitiViewLogicSystem>(contexts);
    Add<TapGraffitiViewUpdater>(contexts);
    // Moves the tap count that MultitapGraffitiLogicSystem then turns into alpha.
    Add<ChangeTappedMultitapGraffitiLogicSystem>(contexts);
    Add<MultitapGraffitiLogicSystem>(contexts);
    // Writes the rubbed distance that RubGraffitiLogicSystem reads two steps later.
    Add<ChangeRubbedGraffitiLogicSystem>(contexts);
    Add<RubGraffitiVibrationSystem>(contexts);
    Add<RubGraffitiLogicSystem>(contexts);
    Add<ChangePartialRubbedGraffitiLogicSystem>(contexts);
    Add<ToxicGraffitiLogicSystem>(contexts);
    Add<ToxicGraffitiColorChangeSystem>(contexts);
    Add<SimpleTapHiddenDisablableGraffitiSystem>(contexts);
}
