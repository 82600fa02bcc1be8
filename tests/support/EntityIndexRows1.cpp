// The entity index rows of the first half of the registration order.

#include "support/EntityIndexRows.h"

#include "Contexts/ContextsExtensions.h"

namespace Vorek::Testing::EntityIndexRows {

// Appends one row for each index of this half, leaving rows already in the vector alone. A row
// ties together the index name, a pointer to the context member, the component's slot in that
// context, the key field, three keys and the typed lookup. Primary takes a lookup that returns one
// entity or null, Multi one that returns a set. The key type is deduced from the field, so the key
// array and the lookup's parameter must agree with it or the row does not compile. No context is
// touched until a test calls the row's functions.
void AddRowsOfFirstHalf(std::vector<IndexRow>& rows)
{
    // The name is given twice: the literal is stored in literalName, while the Contexts constant
    // is what registeredAsExpected passes to GetEntityIndex. With the text keys, an entity given
    // key 0, "hall-east", must not be found under key 2, "HALL-EAST", so an index that ignored
    // case would show up.
    rows.push_back(Primary("ActionProcessingTag", Contexts::ActionProcessingTag, &Contexts::game, GameComponentsLookup::ActionProcessingTag, &::ActionProcessingTag::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithActionProcessingTag));
    rows.push_back(Multi("BindToLogicScript", Contexts::BindToLogicScript, &Contexts::logicConfig, LogicConfigComponentsLookup::BindToLogicScript, &::BindToLogicScriptComponent::ScriptName, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBindToLogicScript));
    // Identifiers are 64 bits wide. Key 0 is 0x100000007, or 4294967303, and key 2 is 7; cut to 32
    // bits both would be 7, so a lookup that narrowed the key would mix them up.
    rows.push_back(Multi("BindToReaction", Contexts::BindToReaction, &Contexts::logicConfig, LogicConfigComponentsLookup::BindToReaction, &::BindToReactionComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithBindToReaction));
    rows.push_back(Multi("BindToRoomState", Contexts::BindToRoomState, &Contexts::game, GameComponentsLookup::BindToRoomState, &::BindToRoomState::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBindToRoomState));
    rows.push_back(Multi("BlackholeThing", Contexts::BlackholeThing, &Contexts::game, GameComponentsLookup::BlackholeThing, &::BlackholeThing::HoleId, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBlackholeThing));
    rows.push_back(Multi("BodyPart", Contexts::BodyPart, &Contexts::game, GameComponentsLookup::BodyPart, &::BodyPartComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBodyPart));
    // The integer keys include a negative one, -52, and two neighbours, 7341 and 7342.
    rows.push_back(Multi("BodyPartViewId", Contexts::BodyPartViewId, &Contexts::game, GameComponentsLookup::BodyPartViewId, &::BodyPartViewIdComponent::Value, kIntKeys,
              &ContextsExtensions::GetEntitiesWithBodyPartViewId));
    // CommonId is indexed in two contexts under the same name, so a row is told apart by name and
    // context together. The overload of GetEntityWithCommonId is chosen by the context type, which
    // comes from the member pointer.
    rows.push_back(Primary("CommonId", Contexts::CommonId, &Contexts::game, GameComponentsLookup::CommonId, &::CommonIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithCommonId));
    // Same component class and field as in the game row, but the slot must come from the lookup
    // table of logicConfig, since each context numbers its own components.
    rows.push_back(Primary("CommonId", Contexts::CommonId, &Contexts::logicConfig, LogicConfigComponentsLookup::CommonId, &::CommonIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithCommonId));
    // This and the next two rows drive three indices over one component, so their names join
    // component and field. When the component is already present, give copies it before setting
    // the key, which leaves the keys of the other two indices as they were.
    rows.push_back(Multi("EventReactionLoockupReactionObjId", Contexts::EventReactionLoockupReactionObjId, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::ReactionObjId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId));
    rows.push_back(Multi("EventReactionLoockupTrackableObjId", Contexts::EventReactionLoockupTrackableObjId, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::TrackableObjId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupTrackableObjId));
    // The key is an int here, unlike the identifiers of the two sibling indices, hence the other
    // key array.
    rows.push_back(Multi("EventReactionLoockupComponentIndex", Contexts::EventReactionLoockupComponentIndex, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::ComponentIndex, kIntKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupComponentIndex));
    // Enumeration keys come from EnumKeys, which has a branch for each supported type and stops
    // compilation for others. In messages they appear as numbers, because KeyText prints the
    // underlying value.
    rows.push_back(Multi("EventType", Contexts::EventType, &Contexts::input, InputComponentsLookup::EventType, &::EventTypeComponent::Value, EnumKeys<::InputEventType>(),
              &ContextsExtensions::GetEntitiesWithEventType));
    rows.push_back(Primary("VorekFastSlowStateData", Contexts::VorekFastSlowStateData, &Contexts::game, GameComponentsLookup::VorekFastSlowStateData, &::VorekFastSlowStateDataComponent::NodeId, kTextKeys,
              &ContextsExtensions::GetEntityWithVorekFastSlowStateData));
    // Indexed by group in roomsConfig and again in game. Both are multi-valued, since many
    // entities may carry the same group.
    rows.push_back(Multi("GraffitiGroup", Contexts::GraffitiGroup, &Contexts::roomsConfig, RoomsConfigComponentsLookup::GraffitiGroup, &::GraffitiGroupComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithGraffitiGroup));
    rows.push_back(Multi("GraffitiGroup", Contexts::GraffitiGroup, &Contexts::game, GameComponentsLookup::GraffitiGroup, &::GraffitiGroupComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithGraffitiGroup));
    // The key is the parent's identifier, so the lookup gives a single entity for each view
    // parent.
    rows.push_back(Primary("HandSequenceViewData", Contexts::HandSequenceViewData, &Contexts::game, GameComponentsLookup::HandSequenceViewData, &::HandSequenceViewDataComponent::ViewParentId, kIdKeys,
              &ContextsExtensions::GetEntityWithHandSequenceViewData));
    // The field is text in spite of its name: kTextKeys fits only a std::string key.
    rows.push_back(Multi("HappenedScriptTriggers", Contexts::HappenedScriptTriggers, &Contexts::game, GameComponentsLookup::HappenedScriptTriggers, &::HappenedScriptTriggersComponent::TriggersGroupHash, kTextKeys,
              &ContextsExtensions::GetEntitiesWithHappenedScriptTriggers));
    rows.push_back(Primary("HeadSequenceViewData", Contexts::HeadSequenceViewData, &Contexts::game, GameComponentsLookup::HeadSequenceViewData, &::HeadSequenceViewDataComponent::ViewParentId, kIdKeys,
              &ContextsExtensions::GetEntityWithHeadSequenceViewData));
    rows.push_back(Multi("LogicEntityGroup", Contexts::LogicEntityGroup, &Contexts::game, GameComponentsLookup::LogicEntityGroup, &::LogicEntityGroupComponent::LogicGroupTag, kTextKeys,
              &ContextsExtensions::GetEntitiesWithLogicEntityGroup));
    // The script name is the primary key here, while BindToLogicScript above is multi-valued over
    // its ScriptName: one script, many bindings.
    rows.push_back(Primary("LogicScript", Contexts::LogicScript, &Contexts::logicConfig, LogicConfigComponentsLookup::LogicScript, &::LogicScriptComponent::Name, kTextKeys,
              &ContextsExtensions::GetEntityWithLogicScript));
    // Also a text key, although the field is called ID; kIdKeys would not compile here.
    rows.push_back(Primary("LogicScriptNode", Contexts::LogicScriptNode, &Contexts::logicConfig, LogicConfigComponentsLookup::LogicScriptNode, &::LogicScriptNode::ID, kTextKeys,
              &ContextsExtensions::GetEntityWithLogicScriptNode));
    rows.push_back(Multi("LogicSubScriptMode", Contexts::LogicSubScriptMode, &Contexts::game, GameComponentsLookup::LogicSubScriptMode, &::LogicSubScriptMode::MainGraphId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithLogicSubScriptMode));
    rows.push_back(Primary("MoodNotificationShedulerTimeData", Contexts::MoodNotificationShedulerTimeData, &Contexts::game, GameComponentsLookup::MoodNotificationShedulerTimeData, &::MoodNotificationShedulerTimeDataComponent::NotificationsBatchId, kTextKeys,
              &ContextsExtensions::GetEntityWithMoodNotificationShedulerTimeData));
    // Multi-valued over NodeId, whereas VorekFastSlowStateData is primary over its own NodeId.
    rows.push_back(Multi("NotificationPauseShakeLogicData", Contexts::NotificationPauseShakeLogicData, &Contexts::game, GameComponentsLookup::NotificationPauseShakeLogicData, &::NotificationPauseShakeLogicDataComponent::NodeId, kTextKeys,
              &ContextsExtensions::GetEntitiesWithNotificationPauseShakeLogicData));
    rows.push_back(Multi("NotificationResponseType", Contexts::NotificationResponseType, &Contexts::game, GameComponentsLookup::NotificationResponseType, &::NotificationResponseTypeComponent::Type, EnumKeys<::NotificationResponseType>(),
              &ContextsExtensions::GetEntitiesWithNotificationResponseType));
    rows.push_back(Multi("OutscreenGraffiti", Contexts::OutscreenGraffiti, &Contexts::game, GameComponentsLookup::OutscreenGraffiti, &::OutscreenGraffitiComponent::ValueType, EnumKeys<::OutscreenGraffitiValueType>(),
              &ContextsExtensions::GetEntitiesWithOutscreenGraffiti));
    // Shares its key enumeration with OutscreenGraffiti above, but is a primary index and lives in
    // the calculations context.
    rows.push_back(Primary("ParamsDelta", Contexts::ParamsDelta, &Contexts::calculations, CalculationsComponentsLookup::ParamsDelta, &::ParamsDeltaComponent::ParamIndexValue, EnumKeys<::OutscreenGraffitiValueType>(),
              &ContextsExtensions::GetEntityWithParamsDelta));
}

} // namespace Vorek::Testing::EntityIndexRows
