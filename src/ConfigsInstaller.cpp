#include "ConfigsInstaller.h"

#include "Installers/GameBindings.h"

#include <stdexcept>

void ConfigsInstaller::InstallBindings(Vorek::Installers::GameBindings& bindings) const
{
    if (!content_.configs || !content_.localization)
        throw std::logic_error("ConfigsInstaller: the content was not loaded.");
    bindings.content = content_;
    // The story's graph nodes were indexed when it was loaded, before any system
    // list starts.
    // The lookup tables of BodyPartsConfig, RoomsConfig and ColorMapsConfig are built
    // by their own hooks once those assets carry the data the tables come from.
}
