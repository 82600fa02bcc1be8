/*
 * Looks up view records by name and counts those lacking a template, treating an absent map like
 * an empty one.
 */
#include "Configs/Views/CommonViewsConfig.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Configs::CommonViewsConfig {

const ViewData* CommonViewsConfig::GetView(const std::string& path) const
{
    if (!views) return nullptr;
    const auto found = views->find(path);
    // Points into the map itself, so it must not outlive the entry.
    return found == views->end() ? nullptr : &found->second;
}

int CommonViewsConfig::CheckViews() const
{
    if (!views) return 0;
    int missing = 0;
    for (const auto& [name, data] : *views) {
        if (data.View) continue;
        Platform::Engine::Debug::LogError("Null view for: " + name);
        ++missing;
    }
    return missing;
}

} // namespace Vorek::Configs::CommonViewsConfig
