#pragma once

#include "Configs/ConfigsLoader.h"

namespace Vorek::Installers {
struct GameBindings;
}

// Makes the configuration assets available to the game scene: the twenty assets
// read from the content folder, their aggregate Configs (every asset but the
// localization, which is reached through its service) and the localization table.
// Installing runs the initialize hooks of the assets that build lookup tables, so
// they are ready before the controller initializes its lists.
class ConfigsInstaller {
public:
    explicit ConfigsInstaller(Vorek::Configs::LoadedContent content) : content_(std::move(content)) {}

    void InstallBindings(Vorek::Installers::GameBindings& bindings) const;

private:
    Vorek::Configs::LoadedContent content_;
};
