/*
 * Creates the unique gallery entity at the start and fills it from the gallery config. An existing
 * gallery ends the call at once, so running it again makes no second one. The view is only
 * requested here, through its path and the InNeedView flag.
 */
#include "Systems/UISystems/Gallery/InitializeGallerySystem.h"

#include "Configs/Configs.h"
#include "Configs/UI/GalleryConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Systems::UISystems {

InitializeGallerySystem::InitializeGallerySystem(Contexts& contexts) : contexts_(contexts) {}

void InitializeGallerySystem::Initialize()
{
    GameContext& game = *contexts_.game;
    if (game.hasGallery()) return;
    ServicesContext& services = *contexts_.services;
    auto items = std::make_shared<std::vector<std::shared_ptr<::GalleryObjectData>>>();
    // The list exists before the config is looked up, so without a config the gallery gets an
    // empty list rather than a null one.
    if (services.hasConfigsService() && services.configsService().Value &&
        services.configsService().Value->GalleryConfig)
        *items = services.configsService().Value->GalleryConfig->ItemsInPageOrder();
    GameEntity& gallery = game.SetGallery(std::move(items), 0);
    gallery.AddPoolObjectSamplePath(std::string(Constants::Views::GalleryView));
    gallery.AddGalleryState(false);
    gallery.isInNeedView(true);
    gallery.isIgnoredByInputSystem(true);
}

} // namespace Vorek::Systems::UISystems
