/*
 * Checks how HUD text templates get their fonts from content. One test loads the sample content
 * and looks at the font that ends up on the text template; the other registers small hand-made
 * view descriptions with unusable fonts and checks the file and field reported by the error.
 */
#include "Services/UITextHud/HudViewTemplates.h"

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Platform/Text/TextComponent.h"
#include "Services/TestEngine.h"
#include "Services/UITextHud/UIText.h"
#include "support/ContentLoading.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Services::UITextHud::HudViewTemplates;

// Returns a reference, so the templates must stay alive while the font is used.
const Vorek::Platform::Text::FontDescription& FontOf(const ViewTemplates& templates, const std::string& name)
{
    const auto text = std::dynamic_pointer_cast<Vorek::Services::UITextHud::UIText>(templates.Find(name));
    // The cast gives null both for an unknown name and for a template of another type; throwing
    // ends the test before a null is dereferenced.
    if (!text || text->TextMesh == nullptr) throw std::logic_error("no HUD text template " + name);
    return text->TextMesh->font();
}

TEST(HudViewTemplates, TheSampleHudTextIsLaidOutWithTheFontTheContentShips)
{
    Vorek::Testing::TestEngine engine;
    const auto templates = Vorek::Testing::ContentTemplates(VorekTest::SampleContentDir());
    const auto& font = FontOf(*templates, std::string(HudViewTemplates::UITextTemplate));
    EXPECT_EQ(font.name, "HudText");
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'W')) << "the shipped font is proportional";
}

TEST(HudViewTemplates, AFontFileThatCannotBeTakenIsAContentErrorNamingIt)
{
    Vorek::Testing::TestEngine engine;
    const fs::path folder = Vorek::Testing::FreshTempFolder("vorek-hud-font");
    fs::create_directories(folder / "Fonts");
    // Valid JSON with text under advance, so the case tests the content of the font and not the
    // parsing.
    std::ofstream(folder / "Fonts" / "Wide.json") << R"({"advance": "wide"})";
    struct Case {
        // Inserted into the JSON text below without escaping, so it must not contain quotes or
        // backslashes.
        const char* font;
        fs::path file;   // the file the error names
        std::string field;
    };
    const Case cases[] = {
        {"Fonts/Wide.json", folder / "Fonts" / "Wide.json", "advance"},
        {"Fonts/Missing.json", folder / "Fonts" / "Missing.json", ""},
        {"", folder / "HudViews.json", "Templates.UIText.Font"},
    };
    for (const Case& c : cases) {
        // New for each case, so the final lookup cannot see a leftover from an earlier one.
        ViewTemplates templates;
        const auto asset = nlohmann::ordered_json::parse(
            std::string(R"({"Templates": {"UIText": {"View": "UIText", "Font": ")") + c.font + "\"}}}");
        try {
            HudViewTemplates::Register(asset, folder / "HudViews.json", Vorek::Platform::Clips::ClipCatalogue(), templates);
            // Reached only when Register returns normally; without it a font that was wrongly
            // accepted would pass this block unnoticed.
            ADD_FAILURE() << c.font << " was taken";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), c.file) << error.what();
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
        EXPECT_EQ(templates.Find("UIText"), nullptr) << "a broken file registers nothing";
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
