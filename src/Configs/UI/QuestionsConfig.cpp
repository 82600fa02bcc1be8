/*
 * Loads the question views by name and serves them by a given name or by a random one. Read
 * resolves every template name while loading, so GetView is a plain lookup that shares the stored
 * template. A name drawn by GetRandomViewName comes from the same map, so GetView finds it as long
 * as the map is unchanged.
 */
#include "Configs/UI/QuestionsConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Views/Questions/QuestionView.h"

#include <iterator>

namespace Vorek::Configs {

using Json = nlohmann::ordered_json;
using Reader = AssetFieldReader<Json>;

std::shared_ptr<Views::Questions::QuestionView> QuestionsConfig::GetView(const std::string& name) const
{
    const auto found = questionViews.find(name);
    if (found == questionViews.end()) {
        Platform::Engine::Debug::LogError("Cant find question with name: " + name);
        return nullptr;
    }
    return found->second;
}

std::string QuestionsConfig::GetRandomViewName() const
{
    // Without this check the code below would dereference the end of an empty map.
    if (questionViews.empty()) return "";
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(questionViews.size()));
    auto entry = questionViews.begin();
    // The upper bound of the draw is exclusive: with 3 views the index is 0, 1 or 2, so the step
    // from the first entry stops on an entry, not past the last.
    std::advance(entry, index);
    return entry->first;
}

std::shared_ptr<QuestionsConfig> QuestionsConfig::Read(const Json& asset, const std::filesystem::path& file,
                                                       const ViewTemplates* templates)
{
    const Reader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"questionsPath", "questionViews", "parentPlaceId"}, "");
    auto config = std::make_shared<QuestionsConfig>();
    if (const Json* path = Reader::Field(asset, "questionsPath"))
        config->questionsPath = reader.String(*path, "questionsPath");
    if (const Json* place = Reader::Field(asset, "parentPlaceId"))
        config->parentPlaceId = reader.String(*place, "parentPlaceId");
    if (const Json* views = Reader::Field(asset, "questionViews")) {
        reader.Object(*views, "questionViews");
        for (const auto& [name, templateName] : views->items()) {
            const std::string at = Reader::Join("questionViews", name);
            // An empty name could not be told from the "" that GetRandomViewName gives when there
            // are no views.
            if (name.empty()) reader.Fail(at, "a question view needs a name");
            config->questionViews.insert_or_assign(
                name, reader.Template<Views::Questions::QuestionView>(templateName, at, "QuestionView", templates));
        }
    }
    return config;
}

} // namespace Vorek::Configs
