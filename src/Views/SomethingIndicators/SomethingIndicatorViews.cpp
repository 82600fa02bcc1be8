/*
 * Mirrors the direction map, sorting order and colour of one game entity onto arrow clips in one
 * view and onto particle emitters in the other. Registering puts the view on the entity's three
 * listener lists and remembers the entity in `registered_`. UpdateListeners replays the entity's
 * present values through the same On... handlers that listen for changes, so both cases share one
 * path. A direction change rebuilds `activeDirections` from the whole map before anything is
 * switched. Unregistering works from `registered_`, not from its argument.
 */
#include "Views/SomethingIndicators/SomethingIndicatorViews.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Views/SomethingIndicators/SomethingAboveParticles.h"

#include <stdexcept>

namespace Vorek::Views::SomethingIndicators {

namespace {

using DirectionMap = Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>;

::GameEntity& AsGameEntity(Platform::Ecs::Entity& entity, const char* view)
{
    // The pointer form of the cast gives null for another entity type, so the exception can name
    // the view. This runs before a listener is added, so a wrong entity leaves no half-made
    // registration.
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument(std::string(view) + ": the view listens to a game entity only.");
    return *game;
}

// Reduces the map to its distinct directions. With two entities at Left the set holds one Left,
// and when one of them leaves the map the next rebuild still finds the other.
void Rebuild(std::set<::RoomDirection>& active, const std::shared_ptr<DirectionMap>& directions)
{
    active.clear();
    // A null map counts as an empty one: the set is already cleared, so the caller switches
    // everything off.
    if (!directions) return;
    for (const auto& [entity, direction] : *directions) active.insert(direction);
}

void ShowClip(Platform::Clips::ClipController* clip, bool shown)
{
    if (clip != nullptr && clip->hasSceneObject()) clip->sceneObject().SetActive(shown);
}

// Finds the clip on the controller's own object at first need and keeps it in `controller->clip`,
// so later calls skip the lookup. The result may be null, and callers must test it.
Platform::Clips::VectorClip* ClipOf(Platform::Clips::ClipController* controller)
{
    if (controller == nullptr) return nullptr;
    if (controller->clip == nullptr && controller->hasSceneObject())
        controller->clip = controller->sceneObject().GetPart<Platform::Clips::VectorClip>();
    return controller->clip;
}

} // namespace

// Something here.

void SomethingHereEventView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    ::GameEntity& game = AsGameEntity(entity, "SomethingHereEventView");
    game.AddSomethingHereIndicatorListener(this);
    game.AddOrderInLayerListener(this);
    game.AddColorListener(this);
    // UnregisterListeners and UpdateListeners take the entity from here alone; without this the
    // listeners would never be removed.
    registered_.Set(game);
}

void SomethingHereEventView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    // The pointer is taken out before the reset, because the removals below still need it. Once
    // reset, a repeated call finds no entity and returns.
    registered_.Reset();
    if (entity == nullptr) return;
    // The entity may have lost a listener component since registration, so each list is tested
    // before the removal.
    if (entity->hasSomethingHereIndicatorListener()) entity->RemoveSomethingHereIndicatorListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
}

void SomethingHereEventView::UpdateListeners()
{
    // The entity is asked for again before each of the three steps, so a handler that ends the
    // tracking also ends the remaining steps.
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasSomethingHereIndicator())
        OnSomethingHereIndicator(*e, e->somethingHereIndicator().Directions);
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasOrderInLayer())
        OnOrderInLayer(*e, e->orderInLayer().Value, e->orderInLayer().DefaultValue);
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasColor()) OnColor(*e, e->color().Value);
}

void SomethingHereEventView::OnSomethingHereIndicator(::GameEntity&, const std::shared_ptr<DirectionMap>& directions)
{
    // Must come first, as both tests below read the rebuilt set. A map with the directions Left,
    // Left and Up gives {Left, Up}: the left arrow shows, the right one hides, and Up has no
    // effect in this view.
    Rebuild(activeDirections, directions);
    ShowClip(left, activeDirections.contains(::RoomDirection::Left));
    ShowClip(right, activeDirections.contains(::RoomDirection::Right));
}

void SomethingHereEventView::OnOrderInLayer(::GameEntity&, int value, int)
{
    // Hidden arrows take the order too, so an arrow shown later already has it. The entity's
    // default order is not used.
    for (Platform::Clips::ClipController* controller : {left, right})
        if (Platform::Clips::VectorClip* clip = ClipOf(controller)) clip->sortingOrder = value;
}

void SomethingHereEventView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    for (Platform::Clips::ClipController* controller : {left, right})
        if (Platform::Clips::VectorClip* clip = ClipOf(controller)) clip->tint = value;
}

// Something above.

void SomethingAboveEventView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    ::GameEntity& game = AsGameEntity(entity, "SomethingAboveEventView");
    game.AddSomethingAboveIndicatorListener(this);
    game.AddOrderInLayerListener(this);
    game.AddColorListener(this);
    registered_.Set(game);
}

void SomethingAboveEventView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    // A missing entity skips only the removals here; the emitters below still have to be shut
    // down.
    registered_.Reset();
    if (entity != nullptr) {
        if (entity->hasSomethingAboveIndicatorListener()) entity->RemoveSomethingAboveIndicatorListener(this);
        if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
        if (entity->hasColorListener()) entity->RemoveColorListener(this);
    }
    // Both lists are walked whether or not an entity was tracked, so unbinding ends the effects
    // even when the entity went first. The entries are used untested: the lists must hold no null.
    for (SomethingAboveParticles* emitter : upParticles) emitter->Deinitialize();
    for (SomethingAboveParticles* emitter : downParticles) emitter->Deinitialize();
}

void SomethingAboveEventView::UpdateListeners()
{
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasSomethingAboveIndicator())
        OnSomethingAboveIndicator(*e, e->somethingAboveIndicator().Directions);
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasOrderInLayer())
        OnOrderInLayer(*e, e->orderInLayer().Value, e->orderInLayer().DefaultValue);
    if (::GameEntity* e = registered_.Get(); e != nullptr && e->hasColor()) OnColor(*e, e->color().Value);
}

void SomethingAboveEventView::OnSomethingAboveIndicator(::GameEntity&, const std::shared_ptr<DirectionMap>& directions)
{
    // The set is rebuilt before either list is switched; Left and Right entries stay in it but
    // drive no emitter here.
    Rebuild(activeDirections, directions);
    SetActive(upParticles, activeDirections.contains(::RoomDirection::Up));
    SetActive(downParticles, activeDirections.contains(::RoomDirection::Down));
}

// Switches one list. Off stops its playing emitters and leaves fading and inactive ones alone; on
// starts at most one emitter per call. An empty list does nothing.
void SomethingAboveEventView::SetActive(const std::vector<SomethingAboveParticles*>& emitters, bool active)
{
    if (!active) {
        for (SomethingAboveParticles* emitter : emitters)
            if (emitter->playingState == PlayingState::Playing) emitter->Stop();
        return;
    }
    // With the states StopTransition, Inactive, Inactive, the first is passed over, the second
    // plays and the third is left for a later burst. If all are still fading, this call starts
    // none.
    for (SomethingAboveParticles* emitter : emitters) {
        if (emitter->playingState == PlayingState::StopTransition) continue;
        // A playing emitter gets past both tests and ends the search, so a repeated update with
        // the same direction neither restarts it nor adds a second one.
        if (emitter->playingState == PlayingState::Inactive) emitter->Play();
        return;
    }
}

void SomethingAboveEventView::OnOrderInLayer(::GameEntity&, int value, int)
{
    // The loop runs over pointers to the two vectors, so neither list is copied.
    for (const auto* list : {&upParticles, &downParticles})
        for (SomethingAboveParticles* emitter : *list)
            if (emitter->renderer != nullptr) emitter->renderer->sortingOrder = value;
}

void SomethingAboveEventView::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    for (const auto* list : {&upParticles, &downParticles})
        for (SomethingAboveParticles* emitter : *list) {
            // System and renderer are tested separately, so an emitter with only one of them still
            // takes the colour there.
            if (emitter->system != nullptr) emitter->system->startColor = value;
            if (emitter->renderer != nullptr) emitter->renderer->materialColor = value;
        }
}

} // namespace Vorek::Views::SomethingIndicators
