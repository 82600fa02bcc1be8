/*
 * Runs the syllable game command on texts from a localization table and checks the game entity it
 * makes or the error it logs. The fixture fills the table and hands it to the services; after
 * that, Run executes a command for one key, and Games and Logged read the two possible outcomes.
 * The last test starts from the story side instead: the node reads its field, puts its action on a
 * command entity, and that action is run.
 */
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/Actions/MiniGames/SetSyllableGameAction.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIActionNodes.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using Vorek::Logic::Actions::MiniGames::SetSyllableGameAction;

namespace {

class SetSyllableGame : public ::testing::Test {
protected:
    SetSyllableGame()
    {
        // Each key gets the same text twice, so the result does not depend on which of the two is
        // used.
        localization->Text("word", R"([{"P": "ka"}, {"P": "ta"}])", R"([{"P": "ka"}, {"P": "ta"}])");
        // The second element has "W" in place of "P", so parsing fails at element 1, counted from
        // zero, after a good first element.
        localization->Text("broken", R"([{"P": "ka"}, {"W": "ta"}])", R"([{"P": "ka"}, {"W": "ta"}])");
        localization->Text("blank", "", "");
        world.contexts.services->SetLocalization(localization);
    }

    std::size_t Games() { return world.contexts.game->GetGroup(GameMatcher::SyllableGame()).count(); }

    void Run(const std::string& key)
    {
        SetSyllableGameAction action(key);
        action.ExecuteCommand(world.contexts, world.contexts.logicConfig->CreateEntity());
    }

    // Looks for a part of the text among the errors logged since the world was made. Earlier
    // errors of the same test match too, so the text searched for should be specific to one run.
    bool Logged(const std::string& text)
    {
        for (const auto& record : world.log().records())
            if (record.level == Vorek::Platform::Engine::LogLevel::Error && record.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    Vorek::Testing::FrameTestWorld world;
    std::shared_ptr<Vorek::Testing::TableLocalization> localization =
        std::make_shared<Vorek::Testing::TableLocalization>();
};

} // namespace

TEST_F(SetSyllableGame, MakesASavedGameOfTheLocalizedWordWithoutAKey)
{
    Run("word");
    ASSERT_EQ(Games(), 1u);
    GameEntity& game = *world.contexts.game->GetGroup(GameMatcher::SyllableGame()).GetEntities()[0];
    EXPECT_EQ(game.syllableGame().Attempts, 3);
    EXPECT_EQ(game.syllableGame().CurrentAttempts, 0);
    ASSERT_EQ(game.syllableGame().Parts->size(), 2u);
    // The parts keep the order of the source text: "ka" is at 0 and "ta" at 1.
    EXPECT_EQ((*game.syllableGame().Parts)[1]->Part, "ta");
    EXPECT_TRUE(game.syllableGame().AssembledParts->empty());
    EXPECT_TRUE(game.isSavableEntity());
    EXPECT_TRUE(game.hasUnsavableId());
    EXPECT_FALSE(game.hasLocalizationKey());
}

// Each run stops at a later stage than the one before: no key, a key with an empty text, a text
// that does not parse. The one count at the end covers all three, so the good first part of
// "broken" must not leave a half-made game behind.
TEST_F(SetSyllableGame, AnEmptyKeyAnEmptyTextOrABadTextStartsNothing)
{
    Run("");
    EXPECT_TRUE(Logged("Empty key for syllable game"));
    Run("blank");
    EXPECT_TRUE(Logged("Empty source for key: blank"));
    Run("broken");
    EXPECT_TRUE(Logged("'broken' has element 1 without a string \"P\""));
    EXPECT_EQ(Games(), 0u);
}

TEST_F(SetSyllableGame, TheStoryNodeReadsItsKeyAndBuildsTheAction)
{
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::ReactionConditionsEditor::RegisterUIActionNodeTypes(registry);
    std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create("SetSyllableGameActionNode");
    ASSERT_NE(node, nullptr);
    const nlohmann::json fields = {{"Key", "word"}};
    // No asset table is needed, since the key is a plain text and not a reference to an asset.
    Vorek::Platform::Graph::NodeFields reader(fields, "story.json", "syllable", nullptr);
    node->ReadFields(reader);
    reader.RefuseUnread();
    auto& action = dynamic_cast<Vorek::ReactionConditionsEditor::VerticalCommandLogicNode&>(*node);
    LogicConfigEntity& command = world.contexts.logicConfig->CreateEntity();
    action.InitializeAction(command);
    auto* built = dynamic_cast<SetSyllableGameAction*>(command.executeCommandsAction().Commands->back().get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Key, "word");
    built->ExecuteCommand(world.contexts, command);
    EXPECT_EQ(Games(), 1u);
}
