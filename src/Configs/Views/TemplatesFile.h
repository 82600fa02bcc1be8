#pragma once

// The common frame of the view-template files of the content folder (SequenceViews.json,
// RoomViews.json, ...): an object whose "Templates" object maps each template's name to
// its description. Every description is read before any template is registered, so a
// broken file registers nothing; a name that is empty or already registered is refused.

#include "Platform/Engine/SceneObject.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorek::Configs {

class ViewTemplates;

namespace TemplatesFile {

// Reads one template: its name, its description and its field path
// ("Templates.<name>"); returns the recipe that builds it, or fails with a ContentError.
using Describe = std::function<Platform::Engine::SceneObject::Recipe(
    const std::string& name, const nlohmann::ordered_json& value, const std::string& path)>;

// Registers the templates of `asset`, read from `file` (for the messages).
void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file, ViewTemplates& templates,
              const Describe& describe);

// Register for files whose templates are read into descriptions: `read` (name, value,
// path) returns a template's description, and `build` (description, root object) makes
// the template from it, by the same recipe for every copy the pool makes.
template <class Read, class Build>
void RegisterDescriptions(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                          ViewTemplates& templates, const Read& read, Build build)
{
    Register(asset, file, templates,
             [&read, build](const std::string& name, const nlohmann::ordered_json& value, const std::string& path) {
                 using Description = std::decay_t<decltype(read(name, value, path))>;
                 auto description = std::make_shared<const Description>(read(name, value, path));
                 return Platform::Engine::SceneObject::Recipe(
                     [description, build](Platform::Engine::SceneObject& root) { build(*description, root); });
             });
}

// Reads `folder`/`fileName` and hands it, with its path, to `registerFile`; a folder
// without the file reads nothing.
void Load(const std::filesystem::path& folder, std::string_view fileName,
          const std::function<void(const nlohmann::ordered_json& asset, const std::filesystem::path& file)>& registerFile);

} // namespace TemplatesFile

} // namespace Vorek::Configs
