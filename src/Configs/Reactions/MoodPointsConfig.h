#pragma once

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Configs {

// The named mood-points sets the story chooses from. MoodPointsConfig.json:
//
//     {"sets": {"Calm": {"LyricVorek": 1, "AggroVorek": -0.5, "GraffitiFound": 2, ...},
//               "Angry": {...}}}
//
// A set names any of the ten amounts of MoodPointsSet (LyricVorek, AggroVorek,
// GraffitiFound, GraffitiNotFound, NotificationInRange, NotificationOverdue,
// ShakeVorek, SyllableGameComplete, SyllableGameInComplete, ToxicPoints) as numbers;
// one left out (or null) is 0. Without "sets" (an empty object) there are no sets.
// The sets keep their order in the file.
class MoodPointsConfig : public SerializedAsset {
public:
    // Absent when the asset gives none.
    std::shared_ptr<Platform::Core::OrderedMap<std::string, ::MoodPointsSet>> sets;

    // A member-wise copy of the named set; a new all-zero set when there is none.
    std::shared_ptr<::MoodPointsSet> GetPointsSet(const std::string& name) const;

    // Reads the asset object of `file`; every fault is a ContentError naming the file
    // and the field path.
    static std::shared_ptr<MoodPointsConfig> Read(const nlohmann::ordered_json& asset,
                                                  const std::filesystem::path& file);
};

} // namespace Vorek::Configs
