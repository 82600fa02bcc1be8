/*
 * Turns a component class into three plain functions that fill, check and compare it through the
 * untyped IComponent interface, and enters them in a map under the class's run-time type.
 * HelpersOf makes the functions for one class, and AddClassHelpers calls it for each class in one
 * slice of the type list. A source that instantiates AddClassHelpers therefore compiles the field
 * walks of that slice alone.
 */
#pragma once

// The helpers of one savable class, and of a slice of the catalogue's savable classes.

#include "Services/SaveLoadService/SaveRoundTripHelpers.h"
#include "Services/SaveLoadService/SaveTestSupport.h"

#include "Components/SavableComponentTypes.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Vorek::Testing {

template <class T>
ClassHelpers HelpersOf()
{
    // The lambdas capture nothing, so they convert to the function pointers of ClassHelpers. Their
    // casts to T are unchecked: pass only components whose run-time type is the map key.
    return {
        [](Platform::Ecs::IComponent& component, int seed) {
            ValueMaker maker{seed, {}, {}};
            maker.path.Push(T::className);
            maker.Fill(static_cast<T&>(component));
            return maker.unfilled;
        },
        [](const Platform::Ecs::IComponent& fresh, const Platform::Ecs::IComponent& filled, const std::vector<std::string>& unfilled) {
            std::string unchanged;
            std::size_t at = 0;
            std::vector<const void*> filledFields;
            // Field addresses lose their type here and regain it in the second visit, which works
            // because both visits run the same VisitFields of T in the same order.
            static_cast<const T&>(filled).VisitFields([&](std::string_view, const auto& field) { filledFields.push_back(&field); });
            static_cast<const T&>(fresh).VisitFields([&](std::string_view name, const auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                SameValues same;
                const std::string path = std::string(T::className) + "." + std::string(name);
                const bool expectedEmpty = std::find(unfilled.begin(), unfilled.end(), path) != unfilled.end();
                // The comparison has to stay first in this condition: it advances `at`, and a
                // short circuit before it would pair later fields with the wrong addresses.
                if (same(field, *static_cast<const F*>(filledFields[at++])) && !expectedEmpty && unchanged.empty())
                    unchanged = path;
            });
            return unchanged;
        },
        [](const Platform::Ecs::IComponent& expected, const Platform::Ecs::IComponent& actual) {
            SameValues same;
            same.path.Push(T::className);
            if constexpr (Services::SaveLoadService::Codec::CustomSerialized<T>) {
                // Only the data container travels; the service itself comes back empty.
                const auto& loaded = static_cast<const T&>(actual);
                if (loaded.Value) return std::string(T::className) + ".Value";
                same.path.Push("DataContainerValue");
                same(static_cast<const T&>(expected).DataContainerValue, loaded.DataContainerValue);
                return same.where;
            } else {
                same(static_cast<const T&>(expected), static_cast<const T&>(actual));
                return same.where;
            }
        },
    };
}

template <class List>
struct SavableClassAt;

// Unpacks the type list into a tuple type just to index it; no tuple object is made.
template <class... T>
struct SavableClassAt<Services::SaveLoadService::ComponentTypeList<T...>> {
    template <std::size_t I>
    using Type = std::tuple_element_t<I, std::tuple<T...>>;
};

template <int Slice, int Slices>
void AddClassHelpers(ClassHelperMap& helpers)
{
    using List = Services::SaveLoadService::SavableComponentTypes;
    // Integer division spreads the remainder without gaps or overlaps: 10 classes in 3 slices give
    // [0,3), [3,6) and [6,10).
    constexpr std::size_t begin = List::size * (Slice - 1) / Slices;
    constexpr std::size_t end = List::size * Slice / Slices;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (helpers.emplace(std::type_index(typeid(typename SavableClassAt<List>::template Type<begin + I>)),
                         HelpersOf<typename SavableClassAt<List>::template Type<begin + I>>()),
         ...);
    }(std::make_index_sequence<end - begin>{});
}

} // namespace Vorek::Testing
