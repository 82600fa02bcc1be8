/*
 * Shows a pooled clip on this object while the tracked entity's hint type is Tap.
 * RegisterListeners tracks the game entity and subscribes to it; afterwards both UpdateListeners
 * and the component callback end in OnTutorialGraffitiPointer, which picks Show or Release. Those
 * two share currentView, where non-null means that a pulled clip still has to go back to the pool.
 * Registering does not apply a hint already on the entity, so UpdateListeners has to run for that.
 */
#include "Views/RoomGraffitiTextPlaceTutorialPointerListener.h"

#include "Configs/Configs.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/UITutorialPointers/TutorialPointerClip.h"

#include <stdexcept>

namespace Vorek::Views {

using Services::UITutorialPointers::TutorialPointerClip;

void RoomGraffitiTextPlaceTutorialPointerListener::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr)
        throw std::invalid_argument("RoomGraffitiTextPlaceTutorialPointerListener: the hint listens to a game entity only.");
    gameEntity.Set(*game);
    game->AddTutorialGraffitiPointerListener(this);
}

void RoomGraffitiTextPlaceTutorialPointerListener::UnregisterListeners(Platform::Ecs::Entity&)
{
    // The tracked entity may be gone, or may no longer have the listener component, so both are
    // checked before the removal.
    if (::GameEntity* const entity = gameEntity.Get();
        entity != nullptr && entity->hasTutorialGraffitiPointerListener())
        entity->RemoveTutorialGraffitiPointerListener(this);
    gameEntity.Reset();
    Release();
}

void RoomGraffitiTextPlaceTutorialPointerListener::UpdateListeners()
{
    if (::GameEntity* const entity = gameEntity.Get(); entity != nullptr && entity->hasTutorialGraffitiPointer())
        OnTutorialGraffitiPointer(*entity, entity->tutorialGraffitiPointer().Type);
}

void RoomGraffitiTextPlaceTutorialPointerListener::OnTutorialGraffitiPointer(::GameEntity&,
                                                                            ::TutorialGraffitiPointerType type)
{
    if (type == ::TutorialGraffitiPointerType::Tap)
        Show();
    else
        Release();
}

void RoomGraffitiTextPlaceTutorialPointerListener::Show()
{
    if (currentView != nullptr) return;
    if (contexts == nullptr || !contexts->services->hasPool() || !contexts->services->hasConfigsService()) {
        Platform::Engine::Debug::LogError("No pool or configuration for the tap hint of an inscription");
        return;
    }
    const auto& views = contexts->services->configsService().Value->TutorialPointerViews;
    if (!views) return;
    const auto found = views->TutorialClips.find(::TutorialGraffitiPointerType::Tap);
    // A hint kind without a clip shows nothing.
    if (found == views->TutorialClips.end() || !found->second) return;
    TutorialPointerClip* clip = contexts->services->pool().Value->Pull<TutorialPointerClip>(*found->second);
    if (clip == nullptr) return;
    clip->transform().SetParent(&transform(), false);
    // The position is local to the parent set just above, so the hint moves with this object.
    clip->transform().localPosition(TextCenter);
    clip->sceneObject().SetActive(true);
    // Set last: an early return above leaves it null, so a later Tap tries again.
    currentView = clip;
}

void RoomGraffitiTextPlaceTutorialPointerListener::Release()
{
    if (currentView == nullptr) return;
    TutorialPointerClip* const clip = currentView;
    // Cleared before Push, so a Release reached during that call finds nothing held and cannot
    // push the same clip twice.
    currentView = nullptr;
    if (contexts != nullptr && contexts->services->hasPool()) contexts->services->pool().Value->Push(*clip);
}

} // namespace Vorek::Views
