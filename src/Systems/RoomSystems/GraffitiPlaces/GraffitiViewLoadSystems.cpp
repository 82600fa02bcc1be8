/*
 * Answers the view requests of inscriptions with a pool object sample and fits image inscriptions
 * to the size of their places. The two loaders share one pattern: they collect on InNeedView, look
 * the view up by the inscription's id, and take the flag away only when a sample is handed over.
 * The fitting system works apart from them, collects on GraffitiImage and changes nothing but
 * Scale. A failed lookup in any of the three is logged and leaves the entity as it was, and the
 * loop goes on with the next one.
 */
#include "Systems/RoomSystems/GraffitiPlaces/GraffitiViewLoadSystems.h"

#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::RoomSystems {

GraffitiTextViewLoadSystem::GraffitiTextViewLoadSystem(Contexts& contexts)
    : GraffitiTextViewLoadSystem(*contexts.game, *contexts.roomsConfig)
{
}

GraffitiTextViewLoadSystem::GraffitiTextViewLoadSystem(GameContext& game, RoomsConfigContext& roomsConfig)
    : ReactiveSystem(game.CreateCollector(GameMatcher::InNeedView())), roomsConfig_(roomsConfig)
{
}

bool GraffitiTextViewLoadSystem::Filter(GameEntity& entity)
{
    // Execute adds the sample and does not replace it, so an inscription that already has one is
    // kept out here.
    return entity.isGraffitiText() && entity.hasGraffitiPlaceId() && entity.isInNeedView() && !entity.hasView() &&
           !entity.hasPoolObjectSample();
}

void GraffitiTextViewLoadSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        RoomsConfigEntity* place = ContextsExtensions::GetEntityWithPlaceId(roomsConfig_, entity->graffitiPlaceId().Value);
        if (place == nullptr || !place->hasPoolObjectSample()) {
            Platform::Engine::Debug::LogError("No text view for the inscription on the place " +
                                              entity->graffitiPlaceId().Value);
            // The flag stays on, but the collector reports InNeedView being added, not being
            // present: the inscription comes here again only after the flag has been added anew.
            continue;
        }
        entity->isInNeedView(false);
        entity->AddPoolObjectSample(place->poolObjectSample().Value, nullptr);
    }
}

GraffitiImageViewLoadSystem::GraffitiImageViewLoadSystem(Contexts& contexts,
                                                         const Configs::Rooms::Graffiti::GraffitiImages& images)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::InNeedView())), images_(images)
{
}

bool GraffitiImageViewLoadSystem::Filter(GameEntity& entity)
{
    return entity.isGraffitiImage() && entity.hasGraffitiPlaceId() && entity.isInNeedView() && !entity.hasView();
}

void GraffitiImageViewLoadSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // Filter does not ask for GraffitiId, so a missing one is looked up as an empty id instead
        // of being read.
        const std::string id = entity->hasGraffitiId() ? entity->graffitiId().Value : std::string();
        const auto found = images_.Images.find(id);
        if (found == images_.Images.end() || !found->second.View) {
            Platform::Engine::Debug::LogError("No graffiti image " + id + " for the place " +
                                              entity->graffitiPlaceId().Value);
            continue;
        }
        entity->isInNeedView(false);
        // Replaced and not added, because the filter of this system lets through an inscription
        // that already has a sample.
        entity->ReplacePoolObjectSample(found->second.View, nullptr);
    }
}

CheckImageGraffitiPlaceProportionality::CheckImageGraffitiPlaceProportionality(
    Contexts& contexts, const Configs::Rooms::Graffiti::GraffitiImages& images)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::GraffitiImage())),
      roomsConfig_(*contexts.roomsConfig),
      images_(images)
{
}

bool CheckImageGraffitiPlaceProportionality::Filter(GameEntity& entity)
{
    // Both ids are read unchecked in Execute. Scale is not asked for, since a missing one counts
    // as 1 on each axis.
    return entity.hasPosition() && entity.isGraffitiImage() && entity.hasGraffitiPlaceId() && entity.hasGraffitiId();
}

void CheckImageGraffitiPlaceProportionality::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const auto image = images_.Images.find(entity->graffitiId().Value);
        RoomsConfigEntity* place = ContextsExtensions::GetEntityWithPlaceId(roomsConfig_, entity->graffitiPlaceId().Value);
        if (image == images_.Images.end() || place == nullptr || !place->hasWidth() || !place->hasHeight()) {
            Platform::Engine::Debug::LogError("Cannot fit the graffiti image " + entity->graffitiId().Value +
                                              " to the place " + entity->graffitiPlaceId().Value);
            continue;
        }
        const Platform::Engine::Vector3 scale = entity->hasScale() ? entity->scale().Value
                                                                   : Platform::Engine::Vector3{1.0f, 1.0f, 1.0f};
        // The size as it stands now, with the present scale counted in: an image 2 wide at scale 2
        // measures 4.
        const float w = image->second.Info.Width * scale.x;
        const float h = image->second.Info.Height * scale.y;
        const float placeWidth = place->width().Value;
        const float placeHeight = place->height().Value;
        // The axis with the larger excess decides, and equal excesses go to the height. An image
        // of 4 by 2 on a place of 3 by 3 exceeds by 1 and -1, so the width decides: the factor is
        // 0.75 and the image becomes 3 by 1.5. An image of 1 by 2 there gives -2 and -1, so the
        // height decides and the factor 1.5 makes it 1.5 by 3.
        const float factor = (w - placeWidth) > (h - placeHeight) ? placeWidth / w : placeHeight / h;
        entity->ReplaceScale(scale * factor);
    }
}

} // namespace Vorek::Systems::RoomSystems
