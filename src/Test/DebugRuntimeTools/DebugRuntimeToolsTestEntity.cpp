// The developer tools' test entity: one entity of each context holding every savable
// component with its default values.

#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

#include "Components/SavableComponentTypes.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <typeindex>

namespace {

// A fresh entity of `context` holding every savable component of the context with its
// default values, but for the unique ones (the context has its own) and the keys of
// primary indices (two entities may not share a key).
// `skipped` names components that would end the entity.
template <class Lookup, class... T>
void AddPlaceholders(Vorek::Platform::Ecs::Entity& entity, Vorek::Services::SaveLoadService::ComponentTypeList<T...>*,
                     std::initializer_list<int> skipped = {})
{
    const auto& info = entity.contextInfo();
    const auto add = [&]<class C>(C*) {
        for (std::size_t index = 0; index < info.componentTypes.size(); ++index) {
            if (info.componentTypes[index]->type != std::type_index(typeid(C))) continue;
            if (Lookup::uniqueComponents[index] || Lookup::primaryIndexedComponents[index]) return;
            if (std::find(skipped.begin(), skipped.end(), static_cast<int>(index)) != skipped.end()) return;
            const int at = static_cast<int>(index);
            if (entity.HasComponent(at)) return;
            C* component = entity.CreateComponent<C>(at);
            *component = C{};
            entity.AddComponent(at, component);
            return;
        }
    };
    (add(static_cast<T*>(nullptr)), ...);
}

} // namespace

void DebugRuntimeTools::CreateTestEntity()
{
    if (contexts == nullptr) return;
    using Types = Vorek::Services::SaveLoadService::SavableComponentTypes;
    GameEntity& game = contexts->game->CreateEntity();
    // Destructed would have the end-of-frame cleanup destroy it.
    AddPlaceholders<GameComponentsLookup>(game, static_cast<Types*>(nullptr), {GameComponentsLookup::Destructed});
    game.isSavableEntity(true);
    // The one index key the fixture gives: the first free one.
    std::uint64_t id = 1;
    while (ContextsExtensions::GetEntityWithCommonId(*contexts->game, id) != nullptr) ++id;
    game.AddCommonId(id);
    AddPlaceholders<CalculationsComponentsLookup>(contexts->calculations->CreateEntity(), static_cast<Types*>(nullptr));
    AddPlaceholders<LogicConfigComponentsLookup>(contexts->logicConfig->CreateEntity(), static_cast<Types*>(nullptr));
    AddPlaceholders<ServicesComponentsLookup>(contexts->services->CreateEntity(), static_cast<Types*>(nullptr));
    AddPlaceholders<UIComponentsLookup>(contexts->uI->CreateEntity(), static_cast<Types*>(nullptr));
    AddPlaceholders<InputComponentsLookup>(contexts->input->CreateEntity(), static_cast<Types*>(nullptr));
}
