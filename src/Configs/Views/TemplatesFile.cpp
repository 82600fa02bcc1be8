/*
 * Loads a templates file, if there is one, and registers what it describes. Load finds and parses
 * the file and passes it to a callback; Register checks the entries and has the given function
 * turn each into a recipe.
 */
#include "Configs/Views/TemplatesFile.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"

#include <system_error>
#include <utility>
#include <vector>

namespace Vorek::Configs::TemplatesFile {

using Json = nlohmann::ordered_json;

void Register(const Json& asset, const std::filesystem::path& file, ViewTemplates& templates, const Describe& describe)
{
    const AssetFieldReader<Json> reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"Templates"}, "");
    std::vector<std::pair<std::string, Platform::Engine::SceneObject::Recipe>> recipes;
    if (const Json* list = reader.Field(asset, "Templates")) {
        const Json& named = reader.Object(*list, "Templates");
        for (const auto& [name, value] : named.items()) {
            const std::string path = "Templates." + name;
            if (name.empty()) reader.Fail(path, "a template needs a name");
            if (templates.Find(name) != nullptr) reader.Fail(path, "a view template of this name exists already");
            recipes.emplace_back(name, describe(name, value, path));
        }
    }
    // Registering waits until every entry has been described, so a file refused at its third entry
    // does not leave the first two registered. It also means that templates holds none of this
    // file's new names while describe runs.
    for (auto& [name, recipe] : recipes) templates.Register(name, std::move(recipe));
}

void Load(const std::filesystem::path& folder, std::string_view fileName,
          const std::function<void(const Json& asset, const std::filesystem::path& file)>& registerFile)
{
    const std::filesystem::path file = folder / std::string(fileName);
    std::error_code error;
    // With the error code, a failed check does not throw but gives false, so it is skipped like a
    // missing file.
    if (!std::filesystem::exists(file, error)) return;
    registerFile(ConfigsLoader::ReadObject(file), file);
}

} // namespace Vorek::Configs::TemplatesFile
