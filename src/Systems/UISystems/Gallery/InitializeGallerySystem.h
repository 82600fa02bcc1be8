#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::UISystems {

// Makes the gallery when the game starts (after the saved state is loaded; the
// gallery is never saved): without a Gallery, the unique Gallery holds every picture
// of the gallery config's art sets in page order, at index 0, and its entity asks for
// the view "GalleryView" closed (GalleryState false), flagged InNeedView and
// IgnoredByInputSystem. Without a gallery config the gallery holds no pictures.
class InitializeGallerySystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeGallerySystem(Contexts& contexts);

    void Initialize() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::UISystems
