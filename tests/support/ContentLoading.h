#pragma once

// Reads a content folder as the game does: the view templates the content names are
// made first (those of the code and those the folder describes), in the installed
// engine's object store, or in one made for the reading when none is installed.

#include "Configs/ConfigsLoader.h"
#include "Configs/Views/ViewTemplates.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "Platform/Engine/Engine.h"
#include "Services/TestEngine.h"

#include <filesystem>
#include <memory>

namespace Vorek::Testing {

inline std::shared_ptr<Configs::ViewTemplates> ContentTemplates(const std::filesystem::path& folder)
{
    auto templates = std::make_shared<Configs::ViewTemplates>();
    Installers::ViewTemplatesInstaller::Install(folder, *templates);
    return templates;
}

inline Configs::LoadedContent LoadContent(const std::filesystem::path& folder)
{
    std::unique_ptr<TestEngine> engine;
    if (!Platform::Engine::Engine::HasCurrent()) engine = std::make_unique<TestEngine>();
    return Configs::ConfigsLoader(folder, ContentTemplates(folder)).Load();
}

} // namespace Vorek::Testing
