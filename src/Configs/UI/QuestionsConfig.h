#pragma once

// The question views, read from QuestionsConfig.json:
//
//     {"questionsPath": "Questions",
//      "questionViews": {"Forest": "QuestionView/Forest"},
//      "parentPlaceId": "Questions"}
//
// "questionViews" maps a view name to the name of a QuestionView template, in the
// file's order; "parentPlaceId" is the id of the UI container the views go into;
// "questionsPath" is an authoring folder the game does not read. Every field may be
// left out. A field of the wrong kind, an unknown field, a name no template has and
// a template of another class are ContentErrors naming the file and the field.

#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Views::Questions {
class QuestionView;
}

namespace Vorek::Configs {

class ViewTemplates;

class QuestionsConfig : public ConfigurableScriptableObject {
public:
    std::string questionsPath;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<::Vorek::Views::Questions::QuestionView>> questionViews;
    std::string parentPlaceId;

    const std::string& ParentPlaceId() const { return parentPlaceId; }

    // The view of `name`; for a name the config lacks, logs "Cant find question with
    // name: " + name at error level and gives none.
    std::shared_ptr<::Vorek::Views::Questions::QuestionView> GetView(const std::string& name) const;
    // A view name drawn uniformly (an integer draw of the engine's generator over
    // [0, count)) in the map's order; "" without views (and then nothing is drawn).
    std::string GetRandomViewName() const;

    // Authoring hooks: nothing to do while the game runs.
    void Configure() override {}
    void UpdateQuestions() {}

    static std::shared_ptr<QuestionsConfig> Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                                 const ViewTemplates* templates);
};

} // namespace Vorek::Configs
