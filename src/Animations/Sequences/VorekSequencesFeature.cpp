/*
 * Gathers the systems behind Vorek's head and hand clips into one feature and holds the rule by
 * which a clip entity takes its drawing order from the state. The constructor only hands the
 * contexts and configurations on to the systems. ChangeVorekSequenceOrder keeps nothing between
 * calls, so SequencesOrderControlSystem can call it for each pair of state and clip.
 */
#include "Animations/Sequences/VorekSequencesFeature.h"

#include "Animations/Sequences/BindTutorialPointerToHeadSequence.h"
#include "Animations/Sequences/CompleteSequenceHandlerSystem.h"
#include "Animations/Sequences/DrawVorekAnimationConditionSystem.h"
#include "Animations/Sequences/DrawVorekSequencesInTransitionRoomSystem.h"
#include "Animations/Sequences/HandsSequenceViewController.h"
#include "Animations/Sequences/HeadSequenceViewController.h"
#include "Animations/Sequences/SequencesOrderControlSystem.h"
#include "Animations/Sequences/VorekInteractableControlSystem.h"
#include "Animations/Sequences/VorekSequencesPositionControlSystem.h"
#include "Game/GameEntity.h"

#include <utility>

namespace Vorek::Animations::Sequences {

VorekSequencesFeature::VorekSequencesFeature(Contexts& contexts, const Configs::VorekSequencesConfig& config,
                                             const Configs::RoomsConfig& roomsConfig,
                                             NextRoomNullPoint nextRoomNullPoint)
    : Feature("VorekSequencesFeature")
{
    Add<CompleteSequenceHandlerSystem>(contexts, config);
    Add<DrawVorekAnimationConditionSystem>(contexts);
    Add<HeadSequenceViewController>(contexts, config);
    Add<HandsSequenceViewController>(contexts, config);
    Add<VorekSequencesPositionControlSystem>(contexts, config);
    // The function is held by value and needed only here, so it is moved into the system;
    // nextRoomNullPoint must not be relied on after this line.
    Add<DrawVorekSequencesInTransitionRoomSystem>(contexts, roomsConfig, std::move(nextRoomNullPoint));
    Add<VorekInteractableControlSystem>(contexts);
    Add<SequencesOrderControlSystem>(contexts);
    Add<BindTutorialPointerToHeadSequence>(contexts);
}

// Order in layer and sorting group are handled apart, so a state with only one of them leaves the
// clip with just that one. Each removal is checked first, as the clip may not have the component.
void VorekSequencesFeature::ChangeVorekSequenceOrder(GameEntity& state, GameEntity& sequenceView)
{
    if (!state.hasOrderInLayer()) {
        if (sequenceView.hasOrderInLayer()) sequenceView.RemoveOrderInLayer();
    } else {
        const int step = sequenceView.hasHandSequenceViewData() ? 1 : 0;
        sequenceView.ReplaceOrderInLayer(state.orderInLayer().Value, state.orderInLayer().DefaultValue + step);
    }
    if (!state.hasSortingGroupMember()) {
        if (sequenceView.hasSortingGroupMember()) sequenceView.RemoveSortingGroupMember();
    } else {
        sequenceView.ReplaceSortingGroupMember(state.sortingGroupMember().Order);
    }
}

} // namespace Vorek::Animations::Sequences
