#include "support/TestWorld.h"

#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Services/UITextHud/UITextHudServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Services::UITextHud::Localize;
using Vorek::Services::UITextHud::LocalizedText;
using Vorek::Testing::TableLocalization;
using Vorek::Testing::TestWorld;

TEST(UITextHudServicesTest, ALocalizedTextIsTheServicesOwnOrTheKeyItself)
{
    TestWorld world;
    auto table = std::make_shared<TableLocalization>();
    table->Text("greeting", "Privet", "Hello");
    world.contexts.services->ReplaceLocalization(table);
    const std::string known = "greeting";
    const std::string unknown = "no_such_text";

    // The very string the service holds, so a caller copies it at most once.
    const std::string& text = LocalizedText(world.contexts, known);
    EXPECT_EQ(&text, &table->Get(known, Vorek::Settings::Language()));
    EXPECT_EQ(Localize(world.contexts, known), text);
    EXPECT_EQ(&LocalizedText(world.contexts, unknown), &unknown);
    EXPECT_TRUE(world.Errors().empty());

    // Without a service the story still runs: the key shows, with an error line.
    world.contexts.services->ReplaceLocalization(nullptr);
    EXPECT_EQ(&LocalizedText(world.contexts, known), &known);
    EXPECT_EQ(Localize(world.contexts, known), "greeting");
    EXPECT_EQ(world.Errors(),
              (std::vector<std::string>(2, "No localization service: the text greeting shows its key")));
}

} // namespace
