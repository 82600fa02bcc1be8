/*
 * Checks that colour maps per room type are read in file order, that their lookup tables come into
 * being only on Initialize, and that broken assets are refused with exact messages. Reading fills
 * the named colour fields; Initialize then copies them into a table keyed by ColorUnit, and
 * GetColor answers from that table alone. A map queried before Initialize, or for a unit outside
 * the table, therefore gives the missing colour. The error cases compare complete messages,
 * including the path of the field.
 */
#include "Configs/Rooms/ColorMapsConfig.h"

#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using Vorek::Configs::ContentError;
using Vorek::Configs::Rooms::ColorMaps::ColorMap;
using Vorek::Configs::Rooms::ColorMaps::ColorMapsConfig;
using Vorek::Platform::Engine::Color;

namespace {

const std::filesystem::path assetFile = "content/ColorMapsConfig.json";

std::shared_ptr<ColorMapsConfig> Read(const std::string& text)
{
    return ColorMapsConfig::Read(nlohmann::ordered_json::parse(text), assetFile);
}

// Lets the error table compare strings: a refusal gives its message, a successful read gives a
// sentence that no case expects.
std::string ReadFailure(const std::string& text)
{
    try {
        Read(text);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "read without an error";
}

std::vector<RoomsType> Order(const ColorMapsConfig& config)
{
    std::vector<RoomsType> types;
    for (const auto& [type, map] : config.roomColorMaps) types.push_back(type);
    return types;
}

// Lists the units in the table's own order, so the test can check the order as well as the
// presence of the entries.
std::vector<ColorUnit> Units(const ColorMap& map)
{
    std::vector<ColorUnit> units;
    for (const auto& [unit, color] : map.colors) units.push_back(unit);
    return units;
}

// A map record whose five colours differ in every channel.
const char* const redMap = R"({"Text": [0.9, 0.1, 0.1, 1], "Gestures": [0.8, 0.2, 0.2, 0.9],
    "Feedbacks": [0.7, 0.3, 0.3, 0.5], "Splinters": [0.6, 0.4, 0.4, 0.8], "Fog": [0.5, 0, 0, 1]})";

} // namespace

TEST(ColorMapsConfig, ReadsTheMapsInFileOrderAndBuildsTheirTablesOnInitialize)
{
    const auto config = Read(std::string(R"({"roomColorMaps": {"Red": )") + redMap + R"(, "Black": {
        "Text": [1, 1, 1, 1], "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1], "Splinters": [1, 1, 1, 1],
        "Fog": [0, 0, 0, 1]}}})");
    // Red comes before Black as in the text; neither the names nor the case order of the message
    // listing rooms types decides.
    EXPECT_EQ(Order(*config), (std::vector<RoomsType>{RoomsType::Red, RoomsType::Black}));
    // Points at the map inside config, so config has to outlive it. The pointer is used again
    // after Initialize, which has to build the table in place and not replace the map.
    const ColorMap* red = config->GetColorMap(RoomsType::Red);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Gestures, (Color{0.8f, 0.2f, 0.2f, 0.9f}));
    EXPECT_EQ(red->Fog, (Color{0.5f, 0.0f, 0.0f, 1.0f}));
    // A room type the asset does not list gives null, so callers have to check before using the
    // map.
    EXPECT_EQ(config->GetColorMap(RoomsType::White), nullptr);

    // Read, not yet initialized: every role is missing.
    EXPECT_TRUE(red->colors.empty());
    // The Text field already holds its colour at this point; the lookup misses because it reads
    // the table, which is still empty.
    EXPECT_EQ(red->GetColor(ColorUnit::Text), ColorMap::MissingColor);

    config->Initialize();
    // Initialize on the config has to reach every map it holds, not just the first.
    for (const RoomsType type : {RoomsType::Red, RoomsType::Black})
        EXPECT_EQ(Units(*config->GetColorMap(type)),
                  (std::vector<ColorUnit>{ColorUnit::Text, ColorUnit::Gestures, ColorUnit::Feedbacks,
                                          ColorUnit::Splinters, ColorUnit::Fog}));
    const std::vector<std::pair<ColorUnit, Color>> expected{
        {ColorUnit::Text, {0.9f, 0.1f, 0.1f, 1.0f}},      {ColorUnit::Gestures, {0.8f, 0.2f, 0.2f, 0.9f}},
        {ColorUnit::Feedbacks, {0.7f, 0.3f, 0.3f, 0.5f}}, {ColorUnit::Splinters, {0.6f, 0.4f, 0.4f, 0.8f}},
        {ColorUnit::Fog, {0.5f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& [unit, color] : expected) EXPECT_EQ(red->GetColor(unit), color) << static_cast<int>(unit);
    // 9 has no entry in the table of five, so the lookup falls back to opaque magenta instead of
    // failing.
    EXPECT_EQ(red->GetColor(static_cast<ColorUnit>(9)), (Color{1.0f, 0.0f, 1.0f, 1.0f}));
}

TEST(ColorMapsConfig, InitializeRebuildsTheTableFromTheCurrentColours)
{
    ColorMap map;
    map.Text = {0.1f, 0.2f, 0.3f, 0.4f};
    map.Initialize();
    // Changing a field does not touch the table: the next lookup still gives the old colour, and
    // only another Initialize brings in the new one.
    map.Text = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(map.GetColor(ColorUnit::Text), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    map.Initialize();
    EXPECT_EQ(map.GetColor(ColorUnit::Text), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // The second Initialize replaces the entries; adding to them would leave 10 instead of 5.
    EXPECT_EQ(map.colors.size(), 5u);
}

TEST(ColorMapsConfig, AnAssetWithoutMapsLoadsAndHasNone)
{
    // A missing key, a null and an empty object all mean no maps. This leniency holds for
    // roomColorMaps as a whole; a null for a single room's map is refused in the error cases.
    for (const char* text : {"{}", R"({"roomColorMaps": null})", R"({"roomColorMaps": {}})"}) {
        const auto config = Read(text);
        EXPECT_TRUE(config->roomColorMaps.empty()) << text;
        // Has to be harmless with nothing to build, since an asset without maps goes through the
        // same steps.
        config->Initialize();
        EXPECT_EQ(config->GetColorMap(RoomsType::Black), nullptr) << text;
    }
}

TEST(ColorMapsConfig, RefusesABrokenAssetNamingTheFileAndTheField)
{
    const std::string file = assetFile.string();
    // All five colours in valid form, so a case that appends one more field has that field as its
    // only fault.
    const std::string full = R"("Text": [1, 1, 1, 1], "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1],
        "Splinters": [1, 1, 1, 1], "Fog": [0, 0, 0, 1])";
    // Wraps a list of fields as the map of Black and closes the three open objects, so the cases
    // show just the fields that matter.
    const auto black = [](const std::string& fields) { return R"({"roomColorMaps": {"Black": {)" + fields + "}}}"; };
    // Names are matched with their letter case, so black is not Black. The table named colors is
    // built by Initialize and cannot be given in the asset. 1e300 fits a double but not a float,
    // so it parses and is then refused as a channel at Fog[3]. The last case puts a valid Red
    // before a broken Yellow, to show that checking goes on past the first map.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"roomColorMap": {}})", file + ": field 'roomColorMap': is not a field of this object"},
        {R"({"roomColorMaps": []})", file + ": field 'roomColorMaps': must be an object, found array"},
        {R"({"roomColorMaps": {"Green": {}}})",
         file + ": field 'roomColorMaps.Green': is not a rooms type (Black, White, Yellow, Red or Empty)"},
        {R"({"roomColorMaps": {"black": {}}})",
         file + ": field 'roomColorMaps.black': is not a rooms type (Black, White, Yellow, Red or Empty)"},
        {R"({"roomColorMaps": {"Black": null}})", file + ": field 'roomColorMaps.Black': must be an object, found null"},
        {R"({"roomColorMaps": {"Black": [1, 1, 1, 1]}})",
         file + ": field 'roomColorMaps.Black': must be an object, found array"},
        {black(full + R"(, "Hud": [1, 1, 1, 1])"),
         file + ": field 'roomColorMaps.Black.Hud': is not a field of this object"},
        {black(full + R"(, "colors": {})"),
         file + ": field 'roomColorMaps.Black.colors': is not a field of this object"},
        {black(R"("Text": [1, 1, 1, 1], "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1], "Splinters": [1, 1, 1, 1])"),
         file + ": field 'roomColorMaps.Black.Fog': is missing: a colour map gives all five colours"},
        {black(R"("Text": "white", "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1], "Splinters": [1, 1, 1, 1],
            "Fog": [0, 0, 0, 1])"),
         file + ": field 'roomColorMaps.Black.Text': must be a colour [r, g, b, a], found string"},
        {black(R"("Text": [1, 1, 1], "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1], "Splinters": [1, 1, 1, 1],
            "Fog": [0, 0, 0, 1])"),
         file + ": field 'roomColorMaps.Black.Text': must be a colour [r, g, b, a], found 3 numbers"},
        {black(R"("Text": [1, 1, 1, 1], "Gestures": [1, 1, "1", 1], "Feedbacks": [1, 1, 1, 1],
            "Splinters": [1, 1, 1, 1], "Fog": [0, 0, 0, 1])"),
         file + ": field 'roomColorMaps.Black.Gestures[2]': must be a number, found string"},
        {black(R"("Text": [1, 1, 1, 1], "Gestures": [1, 1, 1, 1], "Feedbacks": [1, 1, 1, 1],
            "Splinters": [1, 1, 1, 1], "Fog": [0, 0, 0, 1e300])"),
         file + ": field 'roomColorMaps.Black.Fog[3]': is out of the range of a colour channel: 1e+300"},
        {R"({"roomColorMaps": {"Red": )" + std::string(redMap) + R"(, "Yellow": {"Text": null}}})",
         file + ": field 'roomColorMaps.Yellow.Text': must be a colour [r, g, b, a], found null"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ReadFailure(text), message) << text;
}
