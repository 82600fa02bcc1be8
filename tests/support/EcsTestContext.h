/*
 * Defines six small components, an entity with typed access to them and a context that ties them
 * together. The static index of a component is its slot: the typed methods of TestEntity pass it
 * to the untyped Entity calls, the matchers collect it, and the name and type arrays follow the
 * same order. A new component therefore needs the next index, an entry at that position in both
 * arrays and a larger size for each.
 */
#pragma once

// A small hand-built context for testing the entity layer on its own, without the
// generated game contexts.

#include "Platform/Ecs/Ecs.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {

struct Position final : IComponent {
    static constexpr int index = 0;
    static constexpr std::string_view className = "Position";
    static constexpr std::array<std::string_view, 1> fieldNames{"value"};
    static constexpr bool savable = true;
    float value = 0.0f;
};

struct Name final : IComponent {
    static constexpr int index = 1;
    static constexpr std::string_view className = "Name";
    static constexpr std::array<std::string_view, 1> fieldNames{"value"};
    static constexpr bool savable = true;
    std::string value;
};

// Has no value field, so Add and Replace do not compile for it; SetFlag attaches and detaches it
// instead. It is also the one component here marked as not savable.
struct Flag final : IComponent {
    static constexpr int index = 2;
    static constexpr std::string_view className = "Flag";
    static constexpr std::array<std::string_view, 0> fieldNames{};
    static constexpr bool savable = false;
};

struct Id final : IComponent {
    static constexpr int index = 3;
    static constexpr std::string_view className = "Id";
    static constexpr std::array<std::string_view, 1> fieldNames{"value"};
    static constexpr bool savable = true;
    std::uint64_t value = 0;
};

struct Level final : IComponent {
    static constexpr int index = 4;
    static constexpr std::string_view className = "Level";
    static constexpr std::array<std::string_view, 1> fieldNames{"value"};
    static constexpr bool savable = true;
    int value = 0;
};

// The numbers leave a gap, so a value cannot be mistaken for its position in the list: Trap comes
// third but holds 7.
enum class Kind : std::uint8_t { Hero = 1, Door = 2, Trap = 7 };

struct Category final : IComponent {
    static constexpr int index = 5;
    static constexpr std::string_view className = "Category";
    static constexpr std::array<std::string_view, 1> fieldNames{"value"};
    static constexpr bool savable = true;
    Kind value = Kind::Hero;
};

inline const std::array<std::string, 6> testComponentNames{"Position", "Name", "Flag", "Id", "Level", "Category"};

inline const std::array<const ComponentType*, 6> testComponentTypes{
    &componentTypeOf<Position>, &componentTypeOf<Name>,  &componentTypeOf<Flag>,
    &componentTypeOf<Id>,       &componentTypeOf<Level>, &componentTypeOf<Category>,
};

class TestEntity final : public Entity {
public:
    // The object is not attached to the entity yet; that happens in Add, Replace or SetFlag.
    template <class T>
    T* Create()
    {
        return CreateComponent<T>(T::index);
    }
    template <class T>
    bool Has() const
    {
        return HasComponent(T::index);
    }
    // Makes no presence check of its own, so ask Has first when the component may be absent.
    template <class T>
    T& Get() const
    {
        return *static_cast<T*>(GetComponent(T::index));
    }
    template <class T>
    void Remove()
    {
        RemoveComponent(T::index);
    }

    // A pooled (or new) object with `value`, added; fails when already present.
    template <class T>
    T& Add(decltype(T::value) value)
    {
        T* component = Create<T>();
        // Set before attaching, so the component enters the entity with the new value even if a
        // pooled object held an older one.
        component->value = std::move(value);
        AddComponent(T::index, component);
        return *component;
    }
    // A pooled (or new) object with `value`, put in place of the present one.
    template <class T>
    T& Replace(decltype(T::value) value)
    {
        T* component = Create<T>();
        component->value = std::move(value);
        ReplaceComponent(T::index, component);
        return *component;
    }

    void SetFlag(bool on)
    {
        // Asking for the state the entity already has does nothing, so AddComponent is not reached
        // with the flag present.
        if (on == Has<Flag>()) return;
        if (on)
            AddComponent(Flag::index, Create<Flag>());
        else
            Remove<Flag>();
    }
};

class TestContext final : public Context<TestEntity> {
public:
    explicit TestContext(std::int64_t startCreationIndex = 0)
        : Context(static_cast<int>(testComponentNames.size()), startCreationIndex,
                  ContextInfo{"Test", testComponentNames, testComponentTypes})
    {
    }
};

// Matchers that print with the test component names.
template <class... T>
Matcher AllOf()
{
    // The pack expands to the slots of the types: AllOf<Position, Flag>() passes 0 and 2.
    Matcher matcher = Matcher::AllOf({T::index...});
    matcher.componentNames(testComponentNames);
    return matcher;
}

template <class... T>
Matcher AnyOf()
{
    Matcher matcher = Matcher::Any({T::index...});
    matcher.componentNames(testComponentNames);
    return matcher;
}

template <class E>
std::vector<E*> ToVector(const EntitySnapshot<E>& snapshot)
{
    std::vector<E*> out;
    for (E* entity : snapshot) out.push_back(entity);
    return out;
}

} // namespace Vorek::Platform::Ecs::Testing
