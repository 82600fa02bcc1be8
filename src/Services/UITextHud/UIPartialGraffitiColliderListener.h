#pragma once

// Builds the touch rectangles of a partial inscription's text view from the bound
// entity's parts: whenever PartialGraffitiLogicColliderIndex is added or replaced,
// every part's character range becomes one rectangle per line it occupies (white
// space adds nothing), switched off for completed parts; then the view's
// interactable state is refreshed. Unbinding releases the rectangles.

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/IPoolObjectInitializableComponent.h"

#include <span>
#include <utility>
#include <vector>

namespace Vorek::Platform::Text {
class TextComponent;
}

namespace Vorek::Services::UITextHud {

class PartialRectCollidersControl;

class UIPartialGraffitiColliderListener final : public Platform::Engine::ScenePart,
                                                public ComponentListeners::IEventListener,
                                                public ::IPoolObjectInitializableComponent,
                                                public ::IPartialGraffitiLogicColliderIndexListener {
public:
    struct ColliderRectData {
        float left = 0.0f;
        float right = 0.0f;
        float up = 0.0f;
        float down = 0.0f;
    };

    // Set in the template.
    Platform::Text::TextComponent* TextMesh = nullptr;
    PartialRectCollidersControl* _rectCollidersControl = nullptr;

    void InitializeObj() override;
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Nothing at binding: the rectangles come with the next change of the component.
    void UpdateListeners() override {}

    void OnPartialGraffitiLogicColliderIndex(::GameEntity& entity, bool baalActive,
                                             const std::shared_ptr<std::vector<int>>& completedParts) override;

    // One rectangle per line the characters occupy, in the order the lines were first
    // met; valid until the next call.
    const std::vector<Platform::Engine::Rect>& GetRectByCharRange(std::span<const int> characters);
    // The characters first .. first + count - 1.
    const std::vector<Platform::Engine::Rect>& GetRectByCharRange(int first, int count);

private:
    void SetRects(const std::vector<int>& completed);

    ComponentListeners::TrackedEntity<::GameEntity> gameEntity_;
    std::vector<Platform::Engine::Rect> charRangeRectsBuffer;
    // By line number, in the order the lines were met.
    std::vector<std::pair<int, ColliderRectData>> lineRectsBuffer;
    std::vector<int> rangeBuffer_;
};

} // namespace Vorek::Services::UITextHud
