/*
 * Builds the face flash configuration from its JSON asset and answers two queries on the result: a
 * random selection of faces and the swap interval for a speed. Read checks the object and its
 * field names first, then copies the fields that are given; a refused value throws, so a caller
 * gets a finished configuration or none. The queries use only the filled list and map, and change
 * neither.
 */
#include "Configs/Animation/FaceFlashesConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Views/Video/ChoreaVideo.h"
#include "Views/Video/FaceFlashSequence.h"
#include "Views/Video/FaceFlashView.h"

#include <algorithm>
#include <utility>

namespace Vorek::Configs {

using Json = nlohmann::ordered_json;

void FaceFlashesConfig::GetRandomFaces(std::vector<std::shared_ptr<::FaceFlashSequence>>& list, int count) const
{
    // Emptied before the early return, so a call that selects nothing leaves no faces from an
    // earlier one.
    list.clear();
    if (count <= 0 || faceSequences.empty()) return;
    // One buffer per thread keeps its capacity between calls; it also keeps its contents, hence
    // the clear.
    thread_local std::vector<std::pair<float, std::size_t>> keys;
    keys.clear();
    for (std::size_t i = 0; i < faceSequences.size(); ++i)
        keys.emplace_back(Platform::Engine::Engine::Current().random().Range(0.0f, 100.0f), i);
    // Sorting the indices by key shuffles them, so no list entry is taken twice in a call. Keys
    // 70, 10 and 40 with a count of 2 give entries 1 and 2.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t taken = std::min(keys.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < taken; ++i) list.push_back(faceSequences[keys[i].second]);
}

float FaceFlashesConfig::GetChangeTime(::LayersChangeType type) const
{
    const auto found = changeTime.find(type);
    return found == changeTime.end() ? 0.0f : found->second;
}

std::shared_ptr<FaceFlashesConfig> FaceFlashesConfig::Read(const Json& asset, const std::filesystem::path& file,
                                                           const ViewTemplates* templates)
{
    const AssetFieldReader<Json> reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"ViewsPath", "View", "ChoreaView", "faceSequences", "changeTime"}, "");
    auto config = std::make_shared<FaceFlashesConfig>();
    if (const Json* path = reader.Field(asset, "ViewsPath")) config->ViewsPath = reader.String(*path, "ViewsPath");
    if (const Json* view = reader.Field(asset, "View"))
        config->View = reader.Template<::FaceFlashView>(*view, "View", "FaceFlashView", templates);
    if (const Json* view = reader.Field(asset, "ChoreaView"))
        config->ChoreaView = reader.Template<::ChoreaVideo>(*view, "ChoreaView", "ChoreaVideo", templates);
    if (const Json* faces = reader.Field(asset, "faceSequences")) {
        reader.Array(*faces, "faceSequences");
        for (std::size_t i = 0; i < faces->size(); ++i)
            config->faceSequences.push_back(reader.Template<::FaceFlashSequence>(
                (*faces)[i], "faceSequences[" + std::to_string(i) + "]", "FaceFlashSequence", templates));
    }
    if (const Json* times = reader.Field(asset, "changeTime")) {
        reader.Object(*times, "changeTime");
        for (const auto& [name, value] : times->items()) {
            const std::string path = AssetFieldReader<Json>::Join("changeTime", name);
            ::LayersChangeType type = ::LayersChangeType::Fast;
            // The last branch throws, so the initial Fast is not stored for an unknown name.
            if (name == "Fast") type = ::LayersChangeType::Fast;
            else if (name == "Middle") type = ::LayersChangeType::Middle;
            else if (name == "Low") type = ::LayersChangeType::Low;
            else reader.Fail(path, "is not Fast, Middle or Low");
            const float seconds = reader.Float(value, path);
            // Zero is accepted: 0 passes and -0.1 fails.
            if (!(seconds >= 0.0f)) reader.Fail(path, "must not be below 0");
            config->changeTime.insert_or_assign(type, seconds);
        }
    }
    return config;
}

} // namespace Vorek::Configs
