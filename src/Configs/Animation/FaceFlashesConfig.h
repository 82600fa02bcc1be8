#pragma once

// The face flashes and the chorea video: their view templates, the faces a flash
// draws from and the swap intervals by speed. Read from the content folder's
// FaceFlashesConfig.json:
//
//     {"ViewsPath": "Screamers", "View": "FaceFlashView", "ChoreaView": "ChoreaVideo",
//      "faceSequences": ["FaceA", "FaceB"], "changeTime": {"Fast": 0.1, "Middle": 0.3, "Low": 0.6}}
//
// "View", "ChoreaView" and every face name view templates of those classes; every field
// may be left out (an empty file is a configuration without flashes). Any fault is a
// ContentError naming the file and the field path.

#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ChoreaVideo;
class FaceFlashSequence;
class FaceFlashView;

enum class LayersChangeType : int { Fast = 0, Middle = 1, Low = 2 };

namespace Vorek::Configs {

class ViewTemplates;

class FaceFlashesConfig : public ConfigurableScriptableObject {
public:
    // Not read at run time.
    std::string ViewsPath;
    std::shared_ptr<::FaceFlashView> View;
    std::shared_ptr<::ChoreaVideo> ChoreaView;
    std::vector<std::shared_ptr<::FaceFlashSequence>> faceSequences;
    Platform::Core::OrderedMap<::LayersChangeType, float> changeTime;

    // Empties `list` and fills it with `count` face templates (all of them when there
    // are fewer), ordered by a key drawn for each face in [0, 100]; equal keys keep
    // the list's order.
    void GetRandomFaces(std::vector<std::shared_ptr<::FaceFlashSequence>>& list, int count) const;
    // The swap interval of the type; 0 when the configuration has none.
    float GetChangeTime(::LayersChangeType type) const;

    void Configure() override {}
    void UpdateQuestions() {}

    static std::shared_ptr<FaceFlashesConfig> Read(const nlohmann::ordered_json& asset,
                                                   const std::filesystem::path& file, const ViewTemplates* templates);
};

} // namespace Vorek::Configs
