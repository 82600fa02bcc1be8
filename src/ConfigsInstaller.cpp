#include "ConfigsInstaller.h"

#include "Installers/GameBindings.h"

#include <stdexcept>

void ConfigsInstaller::InstallBindings(Vorek::Installers::GameBindings& bindings) const
{
    if (!content_.configs || !content_.localization)
        throw std::logic_error("ConfigsInstaller: the content was not loaded.");
    bindings.content = content_;
    // The lookup tables of BodyPartsConfig, RoomsConfig, ColorMapsConfig and
    // ReactionsLogicConfig are built by their own hooks once those assets carry the
    // data the tables come from; until then the assets have nothing to prepare.
}
