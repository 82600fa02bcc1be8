// The entity index rows of the second half of the registration order.

#include "support/EntityIndexRows.h"

#include "Contexts/ContextsExtensions.h"

namespace Vorek::Testing::EntityIndexRows {

// Appends the remaining rows in the same form as AddRowsOfFirstHalf; calling it after that
// function keeps the vector in registration order. Several components appear once per context, and
// the pointer to the context member decides which slot table and which overload of the lookup
// belong to the row. The two Portal rows also pass a fill function, because that component feeds
// two indices at once.
void AddRowsOfSecondHalf(std::vector<IndexRow>& rows)
{
    // The key is text, not a number, as it is for the RoomId and PortalId fields below.
    rows.push_back(Primary("PlaceId", Contexts::PlaceId, &Contexts::roomsConfig, RoomsConfigComponentsLookup::PlaceId, &::PlaceId::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithPlaceId));
    // FillPortal runs only when the entity has no Portal yet, and before the key is written. For
    // an entity with creation index 4 and key 1 it sets "portal-4" and "room-4"; then PortalId
    // becomes "hall-west" and CurrentRoom stays "room-4".
    rows.push_back(Primary("PortalPortalId", Contexts::PortalPortalId, &Contexts::game, GameComponentsLookup::Portal, &::PortalComponent::PortalId, kTextKeys,
              &ContextsExtensions::GetEntityWithPortalPortalId, FillPortal));
    // The mirror case: CurrentRoom takes the key and PortalId keeps its filled value. Without the
    // fill, two portals put in one room would not get PortalId values of their own, and the index
    // over that field is primary, with one entity per key.
    rows.push_back(Multi("PortalCurrentRoom", Contexts::PortalCurrentRoom, &Contexts::game, GameComponentsLookup::Portal, &::PortalComponent::CurrentRoom, kTextKeys,
              &ContextsExtensions::GetEntitiesWithPortalCurrentRoom, FillPortal));
    // This enumeration has only two enumerators, so its third key is the number 5 cast to the
    // type, and keyText gives "5" for it. The index has to treat it like any other value.
    rows.push_back(Multi("PostFinalBackground", Contexts::PostFinalBackground, &Contexts::game, GameComponentsLookup::PostFinalBackground, &::PostFinalBackgroundComponent::Type, EnumKeys<::PostfinalSoundType>(),
              &ContextsExtensions::GetEntitiesWithPostFinalBackground));
    rows.push_back(Multi("ReactionConditionNodeType", Contexts::ReactionConditionNodeType, &Contexts::logicConfig, LogicConfigComponentsLookup::ReactionConditionNodeType, &::ReactionConditionNodeTypeComponent::Value, EnumKeys<::ReactionConditionNodeType>(),
              &ContextsExtensions::GetEntitiesWithReactionConditionNodeType));
    // The pool is found by a text PoolId, while SelectReactionsFromPool below is keyed by the
    // 64-bit identifier of an event container.
    rows.push_back(Primary("ReactionsByParamIndexPool", Contexts::ReactionsByParamIndexPool, &Contexts::logicConfig, LogicConfigComponentsLookup::ReactionsByParamIndexPool, &::ReactionsByParamIndexPoolComponent::PoolId, kTextKeys,
              &ContextsExtensions::GetEntityWithReactionsByParamIndexPool));
    // Multi-valued in both contexts, as many entities can belong to one room.
    rows.push_back(Multi("RoomId", Contexts::RoomId, &Contexts::roomsConfig, RoomsConfigComponentsLookup::RoomId, &::RoomId::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomId));
    rows.push_back(Multi("RoomId", Contexts::RoomId, &Contexts::game, GameComponentsLookup::RoomId, &::RoomId::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomId));
    rows.push_back(Multi("RoomStateEventTrigger", Contexts::RoomStateEventTrigger, &Contexts::game, GameComponentsLookup::RoomStateEventTrigger, &::RoomStateEventTriggerComponent::RoomName, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomStateEventTrigger));
    // Unlike RoomId, RootPoint is primary in both of its contexts, so a lookup gives one entity or
    // null in each.
    rows.push_back(Primary("RootPoint", Contexts::RootPoint, &Contexts::game, GameComponentsLookup::RootPoint, &::RootPoint::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithRootPoint));
    rows.push_back(Primary("RootPoint", Contexts::RootPoint, &Contexts::roomsConfig, RoomsConfigComponentsLookup::RootPoint, &::RootPoint::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithRootPoint));
    // The field name is spelled as the component declares it.
    rows.push_back(Multi("RubInputData", Contexts::RubInputData, &Contexts::input, InputComponentsLookup::RubInputData, &::RubInputDataComponent::RubedObjectId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithRubInputData));
    rows.push_back(Multi("SelectReactionsFromPool", Contexts::SelectReactionsFromPool, &Contexts::logicConfig, LogicConfigComponentsLookup::SelectReactionsFromPool, &::SelectReactionsFromPoolComponent::EventContainerId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSelectReactionsFromPool));
    rows.push_back(Multi("SomethingHereEvent", Contexts::SomethingHereEvent, &Contexts::game, GameComponentsLookup::SomethingHereEvent, &::SomethingHereEventComponent::EventRoom, kTextKeys,
              &ContextsExtensions::GetEntitiesWithSomethingHereEvent));
    // Keyed by the integer SortingGroupId; the spelling of the index name is shared by the
    // constant, the component and the lookup, so it must be changed in all of them together.
    rows.push_back(Primary("SorgingGroupUpdateRequest", Contexts::SorgingGroupUpdateRequest, &Contexts::calculations, CalculationsComponentsLookup::SorgingGroupUpdateRequest, &::SorgingGroupUpdateRequestComponent::SortingGroupId, kIntKeys,
              &ContextsExtensions::GetEntityWithSorgingGroupUpdateRequest));
    // One entity per order value, and the order may be negative: key 1 is -52.
    rows.push_back(Primary("SortingGroup", Contexts::SortingGroup, &Contexts::calculations, CalculationsComponentsLookup::SortingGroup, &::SortingGroupComponent::SortingGroupOrder, kIntKeys,
              &ContextsExtensions::GetEntityWithSortingGroup));
    // The counterpart of SortingGroup: members live in game rather than calculations, and many may
    // hold the same Order, so the lookup returns a set.
    rows.push_back(Multi("SortingGroupMember", Contexts::SortingGroupMember, &Contexts::game, GameComponentsLookup::SortingGroupMember, &::SortingGroupMemberComponent::Order, kIntKeys,
              &ContextsExtensions::GetEntitiesWithSortingGroupMember));
    rows.push_back(Multi("SoundOwner", Contexts::SoundOwner, &Contexts::game, GameComponentsLookup::SoundOwner, &::SoundOwnerComponent::OwnerId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSoundOwner));
    // The touch value is a 64-bit identifier here, while TouchFeedback below keeps its TouchId as
    // an int.
    rows.push_back(Primary("StorageTouch", Contexts::StorageTouch, &Contexts::input, InputComponentsLookup::StorageTouch, &::StorageTouch::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithStorageTouch));
    rows.push_back(Multi("SwipeInputData", Contexts::SwipeInputData, &Contexts::input, InputComponentsLookup::SwipeInputData, &::SwipeInputDataComponent::SwipedObjectId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSwipeInputData));
    // A primary index over an enumeration, so at most one entity is found for each direction. The
    // keys are Left, Up and Right.
    rows.push_back(Primary("SwitchDirection", Contexts::SwitchDirection, &Contexts::game, GameComponentsLookup::SwitchDirection, &::SwitchDirectionComponent::Value, EnumKeys<::SwitchDirection>(),
              &ContextsExtensions::GetEntityWithSwitchDirection));
    rows.push_back(Primary("Tag", Contexts::Tag, &Contexts::game, GameComponentsLookup::Tag, &::TagComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithTag));
    rows.push_back(Primary("TouchFeedback", Contexts::TouchFeedback, &Contexts::game, GameComponentsLookup::TouchFeedback, &::TouchFeedbackComponent::TouchId, kIntKeys,
              &ContextsExtensions::GetEntityWithTouchFeedback));
    // The first of three rows for UnsavableId, one each for game, calculations and logicConfig.
    // Component class, field and keys are the same; only the context, its slot and the chosen
    // overload differ.
    rows.push_back(Primary("UnsavableId", Contexts::UnsavableId, &Contexts::game, GameComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId));
    rows.push_back(Primary("UnsavableId", Contexts::UnsavableId, &Contexts::calculations, CalculationsComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId));
    rows.push_back(Primary("UnsavableId", Contexts::UnsavableId, &Contexts::logicConfig, LogicConfigComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId));
    // The parent side is multi-valued, since several children may name one parent, and it is
    // indexed in game and logicConfig but has no row for calculations.
    rows.push_back(Multi("UnsavableParentId", Contexts::UnsavableParentId, &Contexts::game, GameComponentsLookup::UnsavableParentId, &::UnsavableParentIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithUnsavableParentId));
    rows.push_back(Multi("UnsavableParentId", Contexts::UnsavableParentId, &Contexts::logicConfig, LogicConfigComponentsLookup::UnsavableParentId, &::UnsavableParentIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithUnsavableParentId));
    // Keyed by the Tag field of WatchedComponent itself, not by TagComponent. The Tag index above
    // is primary, while here several entities may hold the same tag.
    rows.push_back(Multi("Watched", Contexts::Watched, &Contexts::game, GameComponentsLookup::Watched, &::WatchedComponent::Tag, kTextKeys,
              &ContextsExtensions::GetEntitiesWithWatched));
}

} // namespace Vorek::Testing::EntityIndexRows
