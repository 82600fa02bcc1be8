#include "ConfigsInstaller.h"

#include "Configs/Rooms/ColorMapsConfig.h"
#include "Installers/GameBindings.h"

#include <stdexcept>

void ConfigsInstaller::InstallBindings(Vorek::Installers::GameBindings& bindings) const
{
    if (!content_.configs || !content_.localization)
        throw std::logic_error("ConfigsInstaller: the content was not loaded.");
    bindings.content = content_;
    // The story's graph nodes were indexed when it was loaded, before any system
    // list starts.
    // The colour maps build their lookup tables now, as the container initialises its
    // initialisable assets; BodyPartsConfig built its own when it was read (so that a
    // list with a key given twice is refused with the content), and RoomsConfig's
    // come with the rooms.
    content_.configs->ColorMapsConfig->Initialize();
}
