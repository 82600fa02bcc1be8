/*
 * Copies five authored colours into a map keyed by role, which GetColor then searches; colours
 * edited after Initialize show up once it runs again.
 */
#include "Configs/Rooms/ColorMap.h"

namespace Vorek::Configs::Rooms::ColorMaps {

void ColorMap::Initialize()
{
    Platform::Core::OrderedMap<ColorUnit, Color> built;
    built.insert_or_assign(ColorUnit::Text, Text);
    built.insert_or_assign(ColorUnit::Gestures, Gestures);
    built.insert_or_assign(ColorUnit::Feedbacks, Feedbacks);
    built.insert_or_assign(ColorUnit::Splinters, Splinters);
    built.insert_or_assign(ColorUnit::Fog, Fog);
    // Replaces the whole map, so entries from an earlier run are gone.
    colors = std::move(built);
}

ColorMap::Color ColorMap::GetColor(ColorUnit unit) const
{
    const auto found = colors.find(unit);
    return found == colors.end() ? MissingColor : found->second;
}

} // namespace Vorek::Configs::Rooms::ColorMaps
