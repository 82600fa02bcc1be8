#pragma once

// The colours of one kind of room: one colour per colour role. Entities that carry
// a role (ColorMapUnit) are painted from the map of the current room's kind.

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Configs::Rooms::ColorMaps {

// The colour roles: Text, Gestures, Feedbacks, Splinters and Fog. The enumeration is
// made with the component tables, since ColorMapUnit stores it.
using ColorUnit = ::ColorUnit;

class ColorMap : public SerializedAsset {
public:
    using Color = Platform::Engine::Color;

    // What GetColor gives for a role the map has no entry for.
    static constexpr Color MissingColor{1.0f, 0.0f, 1.0f, 1.0f};

    // Builds a new `colors` from the five authored colours, in the order Text,
    // Gestures, Feedbacks, Splinters, Fog. Run by ColorMapsConfig::Initialize: a map
    // is not initialised on its own.
    void Initialize();

    // The colour of the role, or MissingColor when `colors` has no entry for it
    // (before Initialize, or a role outside the five).
    Color GetColor(ColorUnit unit) const;

    // Authored.
    Color Text{};
    Color Gestures{};
    Color Feedbacks{};
    Color Splinters{};
    Color Fog{};

    // Built by Initialize.
    Platform::Core::OrderedMap<ColorUnit, Color> colors;
};

} // namespace Vorek::Configs::Rooms::ColorMaps
