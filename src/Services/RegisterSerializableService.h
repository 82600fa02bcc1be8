#pragma once

#include "Components/Interfaces/ISavableEntityEntity.h"
#include "EcsExtentions/ComponentIndicesMap.h"
#include "Platform/Ecs/Systems.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Vorek::Services {

// Registers a service whose state travels in the save file. The service is seen
// twice: as TService1, the face its consumers use, and as TService2, the data
// container that reads and writes its state. TComponent holds both and names the
// container through DataContainer().
//
// When the save brought a TComponent, the new service takes over the state its
// container held. Either way the entity holding TComponent ends up flagged
// SavableEntity, so the state is saved again.
template <class TService1, class TService2, class TContextEntity, class TComponent>
    requires std::derived_from<TContextEntity, ISavableEntityEntity>
class RegisterSerializableService final : public Platform::Ecs::IInitializeSystem {
public:
    using InitServiceComponent =
        std::function<void(const std::shared_ptr<TService1>&, const std::shared_ptr<TService2>&)>;
    using ComponentEntityGetter = std::function<TContextEntity*()>;

    RegisterSerializableService(std::shared_ptr<TService1> service, std::shared_ptr<TService2> service2,
                                InitServiceComponent initServiceComponent, ComponentEntityGetter entityGetter)
        : _service(std::move(service)),
          _service2(std::move(service2)),
          _initServiceComponent(std::move(initServiceComponent)),
          componentEntityGetter(std::move(entityGetter))
    {
    }

    void Initialize() override
    {
        TContextEntity* entity = componentEntityGetter();
        if (entity == nullptr) {
            _initServiceComponent(_service, _service2);
            MakeSavable(componentEntityGetter());
            return;
        }

        const int index = EcsExtentions::ComponentIndicesMap::GetComponentIndex<TComponent>(entity->contextInfo().name);
        const auto loadedContainer = ComponentAt(*entity, index).DataContainer();
        const auto data = loadedContainer ? loadedContainer->GetData() : nullptr;

        _initServiceComponent(_service, _service2);

        // A loaded component without a container has no state to hand over, and an
        // empty service has nothing to take it.
        const auto container = ComponentAt(*entity, index).DataContainer();
        if (data && container) container->SetData(data);
        MakeSavable(entity);
    }

private:
    static TComponent& ComponentAt(TContextEntity& entity, int index)
    {
        return static_cast<TComponent&>(*entity.GetComponent(index));
    }

    static void MakeSavable(TContextEntity* entity)
    {
        if (entity == nullptr) return;
        if (!entity->isSavableEntity()) entity->isSavableEntity(true);
    }

    std::shared_ptr<TService1> _service;
    std::shared_ptr<TService2> _service2;
    InitServiceComponent _initServiceComponent;
    ComponentEntityGetter componentEntityGetter;
};

} // namespace Vorek::Services
