// The rows the entity index tests drive: one per registered index, with its component,
// its typed lookup and three keys. They are made in two slices (EntityIndexRows1.cpp,
// EntityIndexRows2.cpp): the lookups of all the indices weigh too much for one unit.

#pragma once

#include "Contexts/Contexts.h"
#include "Platform/Ecs/EntityIndex.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorek::Testing::EntityIndexRows {

namespace Ecs = Vorek::Platform::Ecs;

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

inline const std::array<std::string, 3> kTextKeys{"hall-east", "hall-west", "HALL-EAST"};
inline constexpr std::array<std::uint64_t, 3> kIdKeys{0x1'0000'0007ull, 0x2'0000'0009ull, 0x7ull};
inline constexpr std::array<int, 3> kIntKeys{7341, -52, 7342};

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
inline void FillPortal(PortalComponent& portal, const Ecs::Entity& entity)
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

// The rows of the first and of the second half of the registration order, appended.
void AddRowsOfFirstHalf(std::vector<IndexRow>& rows);
void AddRowsOfSecondHalf(std::vector<IndexRow>& rows);

} // namespace Vorek::Testing::EntityIndexRows
