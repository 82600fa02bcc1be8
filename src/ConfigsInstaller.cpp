#include "ConfigsInstaller.h"

#include "Configs/Rooms/ColorMapsConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Installers/GameBindings.h"

#include <stdexcept>

void ConfigsInstaller::InstallBindings(Vorek::Installers::GameBindings& bindings) const
{
    if (!content_.configs || !content_.localization)
        throw std::logic_error("ConfigsInstaller: the content was not loaded.");
    bindings.content = content_;
    // The story's graph nodes were indexed when it was loaded, before any system
    // list starts.
    // The colour maps and the rooms' ring distances are built now, as the container
    // initialises its initialisable assets; BodyPartsConfig built its tables when it
    // was read (so that a list with a key given twice is refused with the content).
    content_.configs->ColorMapsConfig->Initialize();
    content_.configs->RoomsConfig->Initialize();
}
