#include "Contexts/ContextsExtensions.h"
#include "Platform/Ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ecs = Vorek::Platform::Ecs;
using Ecs::EcsException;

namespace {

template <class K>
using KeyArg = std::conditional_t<std::is_same_v<K, std::string>, const std::string&, K>;
template <class Ctx>
using EntityOf = std::remove_reference_t<decltype(std::declval<Ctx&>().CreateEntity())>;
using Entities = std::vector<const Ecs::Entity*>;

// What a lookup found; for a multi-valued index also the address of the set it
// handed out.
struct Found {
    const void* set = nullptr;
    Entities entities;
};

// One registered index, driven through its component and its typed lookup. Every
// row has three keys that differ; for text, key 2 differs from key 0 in case only,
// for identifiers it is key 0 cut to 32 bits.
struct IndexRow {
    std::string literalName;
    std::string name;
    bool primary = false;
    std::function<Ecs::ContextBase&(Contexts&)> context;
    // Replaces the component (adding it when absent) with the same fields and the given key.
    std::function<void(Ecs::Entity&, int key)> give;
    std::function<void(Ecs::Entity&)> take;
    std::function<Found(Contexts&, int key)> find;
    std::function<std::string(int key)> keyText;
    // The registered index has the row's kind, entity class and key type.
    std::function<bool(Contexts&)> registeredAsExpected;
};

const std::array<std::string, 3> kTextKeys{"hall-east", "hall-west", "HALL-EAST"};
constexpr std::array<std::uint64_t, 3> kIdKeys{0x1'0000'0007ull, 0x2'0000'0009ull, 0x7ull};
constexpr std::array<int, 3> kIntKeys{7341, -52, 7342};

template <class E>
constexpr std::array<E, 3> EnumKeys()
{
    if constexpr (std::is_same_v<E, ::InputEventType>)
        return {E::FingerMove, E::FingerAdd, E::FingerHold};
    else if constexpr (std::is_same_v<E, ::NotificationResponseType>)
        return {E::Overdue, E::Early, E::InRange};
    else if constexpr (std::is_same_v<E, ::OutscreenGraffitiValueType>)
        return {E::Love, E::Trust, E::Shark};
    else if constexpr (std::is_same_v<E, ::PostfinalSoundType>)
        return {E::Stagnation, E::Release, static_cast<E>(5)}; // two enumerators only
    else if constexpr (std::is_same_v<E, ::ReactionConditionNodeType>)
        return {E::EqualCompare, E::NotOperator, E::LessCompare};
    else if constexpr (std::is_same_v<E, ::SwitchDirection>)
        return {E::Left, E::Up, E::Right};
    else
        static_assert(sizeof(E) == 0, "no keys for this enumeration");
}

template <class K>
std::string KeyText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

// Portal carries a primary and a multi-valued index: an entity gaining it gets
// keys of its own in the field the row does not drive.
void FillPortal(PortalComponent& portal, const Ecs::Entity& entity)
{
    portal.PortalId = "portal-" + std::to_string(entity.creationIndex());
    portal.CurrentRoom = "room-" + std::to_string(entity.creationIndex());
}

template <class T>
using Fill = void (*)(T&, const Ecs::Entity&);

template <class Ctx, class T, class K>
IndexRow Row(const char* literalName, const char* name, bool primary, std::unique_ptr<Ctx> Contexts::*member, int index,
             K T::*field, std::array<K, 3> keys, Fill<T> fill)
{
    IndexRow row;
    row.literalName = literalName;
    row.name = name;
    row.primary = primary;
    row.context = [member](Contexts& contexts) -> Ecs::ContextBase& { return *(contexts.*member); };
    row.give = [index, field, keys, fill](Ecs::Entity& entity, int key) {
        auto* component = entity.CreateComponent<T>(index);
        if (entity.HasComponent(index))
            *component = static_cast<const T&>(*entity.GetComponent(index));
        else if (fill != nullptr)
            fill(*component, entity);
        component->*field = keys[static_cast<std::size_t>(key)];
        entity.ReplaceComponent(index, component);
    };
    row.take = [index](Ecs::Entity& entity) { entity.RemoveComponent(index); };
    row.keyText = [keys](int key) { return KeyText(keys[static_cast<std::size_t>(key)]); };
    row.registeredAsExpected = [member, name = std::string(name), primary](Contexts& contexts) {
        Ecs::AbstractEntityIndex& index = (contexts.*member)->GetEntityIndex(name);
        if (primary) return dynamic_cast<Ecs::PrimaryEntityIndex<EntityOf<Ctx>, K>*>(&index) != nullptr;
        return dynamic_cast<Ecs::EntityIndex<EntityOf<Ctx>, K>*>(&index) != nullptr;
    };
    return row;
}

template <class Ctx, class T, class K>
IndexRow Primary(const char* literalName, const char* name, std::unique_ptr<Ctx> Contexts::*member, int index,
                 K T::*field, std::type_identity_t<std::array<K, 3>> keys,
                 EntityOf<Ctx>* (*lookup)(std::type_identity_t<Ctx>&, KeyArg<K>),
                 std::type_identity_t<Fill<T>> fill = nullptr)
{
    IndexRow row = Row(literalName, name, true, member, index, field, keys, fill);
    row.find = [member, keys, lookup](Contexts& contexts, int key) {
        Found found;
        if (const auto* entity = lookup(*(contexts.*member), keys[static_cast<std::size_t>(key)]))
            found.entities.push_back(entity);
        return found;
    };
    return row;
}

template <class Ctx, class T, class K>
IndexRow Multi(const char* literalName, const char* name, std::unique_ptr<Ctx> Contexts::*member, int index,
               K T::*field, std::type_identity_t<std::array<K, 3>> keys,
               const ::Vorek::Platform::Ecs::EntitySet<EntityOf<Ctx>>& (*lookup)(std::type_identity_t<Ctx>&, KeyArg<K>),
               std::type_identity_t<Fill<T>> fill = nullptr)
{
    IndexRow row = Row(literalName, name, false, member, index, field, keys, fill);
    row.find = [member, keys, lookup](Contexts& contexts, int key) {
        const auto& set = lookup(*(contexts.*member), keys[static_cast<std::size_t>(key)]);
        return Found{&set, Entities(set.begin(), set.end())};
    };
    return row;
}

// Every entity index of the contexts, in the order they are registered.
const std::vector<IndexRow>& AllIndices()
{
    static const std::vector<IndexRow> rows{
        Primary("ActionProcessingTag", Contexts::ActionProcessingTag, &Contexts::game, GameComponentsLookup::ActionProcessingTag, &::ActionProcessingTag::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithActionProcessingTag),
        Multi("BindToLogicScript", Contexts::BindToLogicScript, &Contexts::logicConfig, LogicConfigComponentsLookup::BindToLogicScript, &::BindToLogicScriptComponent::ScriptName, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBindToLogicScript),
        Multi("BindToReaction", Contexts::BindToReaction, &Contexts::logicConfig, LogicConfigComponentsLookup::BindToReaction, &::BindToReactionComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithBindToReaction),
        Multi("BindToRoomState", Contexts::BindToRoomState, &Contexts::game, GameComponentsLookup::BindToRoomState, &::BindToRoomState::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBindToRoomState),
        Multi("BlackholeThing", Contexts::BlackholeThing, &Contexts::game, GameComponentsLookup::BlackholeThing, &::BlackholeThing::HoleId, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBlackholeThing),
        Multi("BodyPart", Contexts::BodyPart, &Contexts::game, GameComponentsLookup::BodyPart, &::BodyPartComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithBodyPart),
        Multi("BodyPartViewId", Contexts::BodyPartViewId, &Contexts::game, GameComponentsLookup::BodyPartViewId, &::BodyPartViewIdComponent::Value, kIntKeys,
              &ContextsExtensions::GetEntitiesWithBodyPartViewId),
        Primary("CommonId", Contexts::CommonId, &Contexts::game, GameComponentsLookup::CommonId, &::CommonIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithCommonId),
        Primary("CommonId", Contexts::CommonId, &Contexts::logicConfig, LogicConfigComponentsLookup::CommonId, &::CommonIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithCommonId),
        Multi("EventReactionLoockupReactionObjId", Contexts::EventReactionLoockupReactionObjId, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::ReactionObjId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId),
        Multi("EventReactionLoockupTrackableObjId", Contexts::EventReactionLoockupTrackableObjId, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::TrackableObjId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupTrackableObjId),
        Multi("EventReactionLoockupComponentIndex", Contexts::EventReactionLoockupComponentIndex, &Contexts::game, GameComponentsLookup::EventReactionLoockup, &::EventReactionLoockupComponent::ComponentIndex, kIntKeys,
              &ContextsExtensions::GetEntitiesWithEventReactionLoockupComponentIndex),
        Multi("EventType", Contexts::EventType, &Contexts::input, InputComponentsLookup::EventType, &::EventTypeComponent::Value, EnumKeys<::InputEventType>(),
              &ContextsExtensions::GetEntitiesWithEventType),
        Primary("VorekFastSlowStateData", Contexts::VorekFastSlowStateData, &Contexts::game, GameComponentsLookup::VorekFastSlowStateData, &::VorekFastSlowStateDataComponent::NodeId, kTextKeys,
              &ContextsExtensions::GetEntityWithVorekFastSlowStateData),
        Multi("GraffitiGroup", Contexts::GraffitiGroup, &Contexts::roomsConfig, RoomsConfigComponentsLookup::GraffitiGroup, &::GraffitiGroupComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithGraffitiGroup),
        Multi("GraffitiGroup", Contexts::GraffitiGroup, &Contexts::game, GameComponentsLookup::GraffitiGroup, &::GraffitiGroupComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithGraffitiGroup),
        Primary("HandSequenceViewData", Contexts::HandSequenceViewData, &Contexts::game, GameComponentsLookup::HandSequenceViewData, &::HandSequenceViewDataComponent::ViewParentId, kIdKeys,
              &ContextsExtensions::GetEntityWithHandSequenceViewData),
        Multi("HappenedScriptTriggers", Contexts::HappenedScriptTriggers, &Contexts::game, GameComponentsLookup::HappenedScriptTriggers, &::HappenedScriptTriggersComponent::TriggersGroupHash, kTextKeys,
              &ContextsExtensions::GetEntitiesWithHappenedScriptTriggers),
        Primary("HeadSequenceViewData", Contexts::HeadSequenceViewData, &Contexts::game, GameComponentsLookup::HeadSequenceViewData, &::HeadSequenceViewDataComponent::ViewParentId, kIdKeys,
              &ContextsExtensions::GetEntityWithHeadSequenceViewData),
        Multi("LogicEntityGroup", Contexts::LogicEntityGroup, &Contexts::game, GameComponentsLookup::LogicEntityGroup, &::LogicEntityGroupComponent::LogicGroupTag, kTextKeys,
              &ContextsExtensions::GetEntitiesWithLogicEntityGroup),
        Primary("LogicScript", Contexts::LogicScript, &Contexts::logicConfig, LogicConfigComponentsLookup::LogicScript, &::LogicScriptComponent::Name, kTextKeys,
              &ContextsExtensions::GetEntityWithLogicScript),
        Primary("LogicScriptNode", Contexts::LogicScriptNode, &Contexts::logicConfig, LogicConfigComponentsLookup::LogicScriptNode, &::LogicScriptNode::ID, kTextKeys,
              &ContextsExtensions::GetEntityWithLogicScriptNode),
        Multi("LogicSubScriptMode", Contexts::LogicSubScriptMode, &Contexts::game, GameComponentsLookup::LogicSubScriptMode, &::LogicSubScriptMode::MainGraphId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithLogicSubScriptMode),
        Primary("MoodNotificationShedulerTimeData", Contexts::MoodNotificationShedulerTimeData, &Contexts::game, GameComponentsLookup::MoodNotificationShedulerTimeData, &::MoodNotificationShedulerTimeDataComponent::NotificationsBatchId, kTextKeys,
              &ContextsExtensions::GetEntityWithMoodNotificationShedulerTimeData),
        Multi("NotificationPauseShakeLogicData", Contexts::NotificationPauseShakeLogicData, &Contexts::game, GameComponentsLookup::NotificationPauseShakeLogicData, &::NotificationPauseShakeLogicDataComponent::NodeId, kTextKeys,
              &ContextsExtensions::GetEntitiesWithNotificationPauseShakeLogicData),
        Multi("NotificationResponseType", Contexts::NotificationResponseType, &Contexts::game, GameComponentsLookup::NotificationResponseType, &::NotificationResponseTypeComponent::Type, EnumKeys<::NotificationResponseType>(),
              &ContextsExtensions::GetEntitiesWithNotificationResponseType),
        Multi("OutscreenGraffiti", Contexts::OutscreenGraffiti, &Contexts::game, GameComponentsLookup::OutscreenGraffiti, &::OutscreenGraffitiComponent::ValueType, EnumKeys<::OutscreenGraffitiValueType>(),
              &ContextsExtensions::GetEntitiesWithOutscreenGraffiti),
        Primary("ParamsDelta", Contexts::ParamsDelta, &Contexts::calculations, CalculationsComponentsLookup::ParamsDelta, &::ParamsDeltaComponent::ParamIndexValue, EnumKeys<::OutscreenGraffitiValueType>(),
              &ContextsExtensions::GetEntityWithParamsDelta),
        Primary("PlaceId", Contexts::PlaceId, &Contexts::roomsConfig, RoomsConfigComponentsLookup::PlaceId, &::PlaceId::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithPlaceId),
        Primary("PortalPortalId", Contexts::PortalPortalId, &Contexts::game, GameComponentsLookup::Portal, &::PortalComponent::PortalId, kTextKeys,
              &ContextsExtensions::GetEntityWithPortalPortalId, FillPortal),
        Multi("PortalCurrentRoom", Contexts::PortalCurrentRoom, &Contexts::game, GameComponentsLookup::Portal, &::PortalComponent::CurrentRoom, kTextKeys,
              &ContextsExtensions::GetEntitiesWithPortalCurrentRoom, FillPortal),
        Multi("PostFinalBackground", Contexts::PostFinalBackground, &Contexts::game, GameComponentsLookup::PostFinalBackground, &::PostFinalBackgroundComponent::Type, EnumKeys<::PostfinalSoundType>(),
              &ContextsExtensions::GetEntitiesWithPostFinalBackground),
        Multi("ReactionConditionNodeType", Contexts::ReactionConditionNodeType, &Contexts::logicConfig, LogicConfigComponentsLookup::ReactionConditionNodeType, &::ReactionConditionNodeTypeComponent::Value, EnumKeys<::ReactionConditionNodeType>(),
              &ContextsExtensions::GetEntitiesWithReactionConditionNodeType),
        Primary("ReactionsByParamIndexPool", Contexts::ReactionsByParamIndexPool, &Contexts::logicConfig, LogicConfigComponentsLookup::ReactionsByParamIndexPool, &::ReactionsByParamIndexPoolComponent::PoolId, kTextKeys,
              &ContextsExtensions::GetEntityWithReactionsByParamIndexPool),
        Multi("RoomId", Contexts::RoomId, &Contexts::roomsConfig, RoomsConfigComponentsLookup::RoomId, &::RoomId::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomId),
        Multi("RoomId", Contexts::RoomId, &Contexts::game, GameComponentsLookup::RoomId, &::RoomId::Value, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomId),
        Multi("RoomStateEventTrigger", Contexts::RoomStateEventTrigger, &Contexts::game, GameComponentsLookup::RoomStateEventTrigger, &::RoomStateEventTriggerComponent::RoomName, kTextKeys,
              &ContextsExtensions::GetEntitiesWithRoomStateEventTrigger),
        Primary("RootPoint", Contexts::RootPoint, &Contexts::game, GameComponentsLookup::RootPoint, &::RootPoint::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithRootPoint),
        Primary("RootPoint", Contexts::RootPoint, &Contexts::roomsConfig, RoomsConfigComponentsLookup::RootPoint, &::RootPoint::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithRootPoint),
        Multi("RubInputData", Contexts::RubInputData, &Contexts::input, InputComponentsLookup::RubInputData, &::RubInputDataComponent::RubedObjectId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithRubInputData),
        Multi("SelectReactionsFromPool", Contexts::SelectReactionsFromPool, &Contexts::logicConfig, LogicConfigComponentsLookup::SelectReactionsFromPool, &::SelectReactionsFromPoolComponent::EventContainerId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSelectReactionsFromPool),
        Multi("SomethingHereEvent", Contexts::SomethingHereEvent, &Contexts::game, GameComponentsLookup::SomethingHereEvent, &::SomethingHereEventComponent::EventRoom, kTextKeys,
              &ContextsExtensions::GetEntitiesWithSomethingHereEvent),
        Primary("SorgingGroupUpdateRequest", Contexts::SorgingGroupUpdateRequest, &Contexts::calculations, CalculationsComponentsLookup::SorgingGroupUpdateRequest, &::SorgingGroupUpdateRequestComponent::SortingGroupId, kIntKeys,
              &ContextsExtensions::GetEntityWithSorgingGroupUpdateRequest),
        Primary("SortingGroup", Contexts::SortingGroup, &Contexts::calculations, CalculationsComponentsLookup::SortingGroup, &::SortingGroupComponent::SortingGroupOrder, kIntKeys,
              &ContextsExtensions::GetEntityWithSortingGroup),
        Multi("SortingGroupMember", Contexts::SortingGroupMember, &Contexts::game, GameComponentsLookup::SortingGroupMember, &::SortingGroupMemberComponent::Order, kIntKeys,
              &ContextsExtensions::GetEntitiesWithSortingGroupMember),
        Multi("SoundOwner", Contexts::SoundOwner, &Contexts::game, GameComponentsLookup::SoundOwner, &::SoundOwnerComponent::OwnerId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSoundOwner),
        Primary("StorageTouch", Contexts::StorageTouch, &Contexts::input, InputComponentsLookup::StorageTouch, &::StorageTouch::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithStorageTouch),
        Multi("SwipeInputData", Contexts::SwipeInputData, &Contexts::input, InputComponentsLookup::SwipeInputData, &::SwipeInputDataComponent::SwipedObjectId, kIdKeys,
              &ContextsExtensions::GetEntitiesWithSwipeInputData),
        Primary("SwitchDirection", Contexts::SwitchDirection, &Contexts::game, GameComponentsLookup::SwitchDirection, &::SwitchDirectionComponent::Value, EnumKeys<::SwitchDirection>(),
              &ContextsExtensions::GetEntityWithSwitchDirection),
        Primary("Tag", Contexts::Tag, &Contexts::game, GameComponentsLookup::Tag, &::TagComponent::Value, kTextKeys,
              &ContextsExtensions::GetEntityWithTag),
        Primary("TouchFeedback", Contexts::TouchFeedback, &Contexts::game, GameComponentsLookup::TouchFeedback, &::TouchFeedbackComponent::TouchId, kIntKeys,
              &ContextsExtensions::GetEntityWithTouchFeedback),
        Primary("UnsavableId", Contexts::UnsavableId, &Contexts::game, GameComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId),
        Primary("UnsavableId", Contexts::UnsavableId, &Contexts::calculations, CalculationsComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId),
        Primary("UnsavableId", Contexts::UnsavableId, &Contexts::logicConfig, LogicConfigComponentsLookup::UnsavableId, &::UnsavableIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntityWithUnsavableId),
        Multi("UnsavableParentId", Contexts::UnsavableParentId, &Contexts::game, GameComponentsLookup::UnsavableParentId, &::UnsavableParentIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithUnsavableParentId),
        Multi("UnsavableParentId", Contexts::UnsavableParentId, &Contexts::logicConfig, LogicConfigComponentsLookup::UnsavableParentId, &::UnsavableParentIdComponent::Value, kIdKeys,
              &ContextsExtensions::GetEntitiesWithUnsavableParentId),
        Multi("Watched", Contexts::Watched, &Contexts::game, GameComponentsLookup::Watched, &::WatchedComponent::Tag, kTextKeys,
              &ContextsExtensions::GetEntitiesWithWatched),
    };
    return rows;
}

std::string Describe(const IndexRow& row, Contexts& contexts)
{
    return row.name + " on " + row.context(contexts).contextInfo().name;
}

} // namespace

TEST(EntityIndices, EveryIndexIsRegisteredByTheConstructorUnderItsName)
{
    Contexts contexts;
    const auto& rows = AllIndices();
    std::set<std::pair<std::string, std::string>> registered;
    std::set<std::string> names;
    int primaries = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.name, row.literalName);
        auto& context = row.context(contexts);
        ASSERT_TRUE(context.HasEntityIndex(row.name));
        EXPECT_EQ(context.GetEntityIndex(row.name).name(), row.name);
        EXPECT_TRUE(row.registeredAsExpected(contexts));
        registered.emplace(context.contextInfo().name, row.name);
        names.insert(row.name);
        primaries += row.primary ? 1 : 0;
    }
    EXPECT_EQ(rows.size(), 57u);
    EXPECT_EQ(registered.size(), rows.size());
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(primaries, 24);

    // No context holds an index of these names beyond its rows, and asking for one fails.
    for (Ecs::ContextBase* context : contexts.allContexts()) {
        for (const auto& name : names) {
            SCOPED_TRACE(name + " on " + context->contextInfo().name);
            const bool expected = registered.count({context->contextInfo().name, name}) == 1;
            EXPECT_EQ(context->HasEntityIndex(name), expected);
            if (!expected) {
                EXPECT_THROW(context->GetEntityIndex(name), EcsException);
            }
        }
    }
    // The constructor registered them already: a second registration is refused.
    EXPECT_THROW(contexts.InitializeEntityIndices(), EcsException);
}

TEST(EntityIndices, PrimaryIndexHoldsOneEntityPerKeyAndFollowsItsComponent)
{
    for (const auto& row : AllIndices()) {
        if (!row.primary) continue;
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        auto& context = row.context(contexts);
        auto found = [&](int key) { return row.find(contexts, key).entities; };

        EXPECT_EQ(found(0), Entities{});
        Ecs::Entity& first = context.CreateEntity();
        row.give(first, 0);
        EXPECT_EQ(found(0), Entities{&first});
        EXPECT_EQ(found(1), Entities{});
        EXPECT_EQ(found(2), Entities{}); // text by exact case, identifiers by all 64 bits

        Ecs::Entity& second = context.CreateEntity();
        try {
            row.give(second, 0);
            ADD_FAILURE() << "a taken key was accepted";
        } catch (const EcsException& error) {
            EXPECT_NE(error.message().find(row.keyText(0)), std::string::npos) << error.message();
        }
        EXPECT_EQ(found(0), Entities{&first});
        // The refused entity holds the component, but losing it gives up nothing.
        row.take(second);
        EXPECT_EQ(found(0), Entities{&first});

        row.give(second, 1);
        EXPECT_EQ(found(1), Entities{&second});
        // A replace moves the entity from its old key to its new one, freeing the old.
        row.give(first, 2);
        EXPECT_EQ(found(0), Entities{});
        EXPECT_EQ(found(2), Entities{&first});
        row.give(second, 0);
        EXPECT_EQ(found(0), Entities{&second});
        EXPECT_EQ(found(1), Entities{});

        row.take(first);
        EXPECT_EQ(found(2), Entities{});
        context.DestroyEntity(second);
        EXPECT_EQ(found(0), Entities{});
        // The reused entity object is indexed afresh.
        Ecs::Entity& reused = context.CreateEntity();
        row.give(reused, 0);
        EXPECT_EQ(found(0), Entities{&reused});
    }
}

TEST(EntityIndices, MultiValuedIndexHandsOutOneLiveSetPerKey)
{
    for (const auto& row : AllIndices()) {
        if (row.primary) continue;
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        auto& context = row.context(contexts);

        // A key no entity joined yet reads as empty; the lookup makes no set for it.
        const Found absent = row.find(contexts, 0);
        ASSERT_NE(absent.set, nullptr);
        EXPECT_EQ(absent.entities, Entities{});

        Ecs::Entity& first = context.CreateEntity();
        Ecs::Entity& second = context.CreateEntity();
        row.give(first, 0);
        const Found before = row.find(contexts, 0);
        row.give(second, 0);
        Found now = row.find(contexts, 0);
        EXPECT_EQ(now.set, before.set);
        EXPECT_EQ(now.entities, (Entities{&first, &second}));
        EXPECT_EQ(row.find(contexts, 2).entities, Entities{});

        row.give(first, 1);
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{&second});
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{&first});
        row.give(second, 1);
        now = row.find(contexts, 0);
        EXPECT_EQ(now.set, before.set); // kept, empty
        EXPECT_EQ(now.entities, Entities{});
        EXPECT_EQ(row.find(contexts, 1).entities, (Entities{&first, &second}));

        row.take(first);
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{&second});
        row.give(first, 0);
        context.DestroyEntity(second);
        EXPECT_EQ(row.find(contexts, 1).entities, Entities{});
        context.DestroyEntity(first);
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{});
        EXPECT_EQ(row.find(contexts, 0).set, before.set);
    }
}

TEST(EntityIndices, DestroyingAnEntityTakesItOutOfEveryIndexItIsIn)
{
    Contexts contexts;
    const auto& rows = AllIndices();
    std::map<Ecs::ContextBase*, Ecs::Entity*> holders;
    for (const auto& row : rows) {
        auto& context = row.context(contexts);
        auto [at, made] = holders.try_emplace(&context, nullptr);
        if (made) at->second = &context.CreateEntity();
        row.give(*at->second, 0);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{holders[&row.context(contexts)]});
    }
    for (auto& [context, entity] : holders) context->DestroyEntity(*entity);
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row, contexts));
        EXPECT_EQ(row.find(contexts, 0).entities, Entities{});
    }
}

TEST(EntityIndices, IndicesOfOneNameInSeveralContextsAreSeparate)
{
    const auto& rows = AllIndices();
    int shared = 0;
    for (const auto& row : rows) {
        Contexts contexts;
        SCOPED_TRACE(Describe(row, contexts));
        row.give(row.context(contexts).CreateEntity(), 0);
        for (const auto& other : rows) {
            if (&other == &row || other.name != row.name) continue;
            ++shared;
            EXPECT_EQ(other.find(contexts, 0).entities, Entities{}) << Describe(other, contexts);
        }
    }
    // CommonId, GraffitiGroup, RoomId, RootPoint and UnsavableParentId in two contexts,
    // UnsavableId in three: every ordered pair of them.
    EXPECT_EQ(shared, 5 * 2 + 3 * 2);
}

TEST(EntityIndices, PortalMovesBetweenRoomsWhileItsIdentifierStaysFound)
{
    Contexts contexts;
    GameContext& game = *contexts.game;
    const Vorek::Platform::Engine::Rect zoom{1.0f, 2.0f, 3.0f, 4.0f};
    GameEntity& door = game.CreateEntity();
    GameEntity& hatch = game.CreateEntity();
    door.AddPortal("door", zoom, "attic", "hall");
    hatch.AddPortal("hatch", zoom, "cellar", "hall");
    const auto& hall = ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "hall");
    EXPECT_EQ(hall, (std::vector<GameEntity*>{&door, &hatch}));

    door.ReplacePortal("door", zoom, "hall", "attic");
    // The room's set exists once an entity entered it; a lookup before made none.
    const auto& attic = ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "attic");
    EXPECT_EQ(hall, std::vector<GameEntity*>{&hatch});
    EXPECT_EQ(attic, std::vector<GameEntity*>{&door});
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "door"), &door);

    // A new identifier in the same room: the room's set keeps the entity.
    door.ReplacePortal("front-door", zoom, "hall", "attic");
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "door"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithPortalPortalId(game, "front-door"), &door);
    EXPECT_EQ(attic, std::vector<GameEntity*>{&door});
    EXPECT_EQ(&ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, "attic"), &attic);
}
