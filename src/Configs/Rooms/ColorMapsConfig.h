#pragma once

// The colour maps of the kinds of rooms. Built once when the game scene starts
// (Initialize) and never changed afterwards; ColorMapSystem paints the entities
// with a colour role from the map of the current room's kind.

#include "Components/FieldTypes.h"
#include "Configs/Rooms/ColorMap.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

namespace Vorek::Configs::Rooms::ColorMaps {

class ColorMapsConfig : public SerializedAsset {
public:
    using RoomColorMaps = Platform::Core::OrderedMap<::RoomsType, std::shared_ptr<ColorMap>>;

    // Initializes every map of roomColorMaps, in the map's order. Called once, when
    // the configuration is installed.
    void Initialize();

    // The map of the rooms type, or null when it has none.
    const ColorMap* GetColorMap(::RoomsType roomsType) const;

    // Reads the asset object of `file`:
    //     {"roomColorMaps": {"Black": {"Text": [1, 1, 1, 1], "Gestures": [0.9, 0.9, 0.9, 1],
    //                                  "Feedbacks": [1, 1, 1, 0.5], "Splinters": [1, 1, 1, 1],
    //                                  "Fog": [0, 0, 0, 1]}}}
    // The maps are keyed by the names of RoomsType and kept in the file's order;
    // each gives all five colours, a colour as four numbers r, g, b, a. The asset
    // may leave roomColorMaps out (no maps: nothing is painted). An unknown or
    // missing field, a value of the wrong kind or an unknown rooms type is a
    // ContentError naming the field. The maps come back not yet initialized.
    static std::shared_ptr<ColorMapsConfig> Read(const nlohmann::ordered_json& asset,
                                                 const std::filesystem::path& file);

    RoomColorMaps roomColorMaps;
};

} // namespace Vorek::Configs::Rooms::ColorMaps

namespace Vorek::Configs {
using Rooms::ColorMaps::ColorMapsConfig;
} // namespace Vorek::Configs
