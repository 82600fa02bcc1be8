/*
 * Runs logic commands directly against a started world and checks what they leave on the game
 * entities. A test prepares entities through the fixture's contexts, calls ExecuteCommand with the
 * shared world contexts and one executing command entity, then reads the result back by component,
 * group or tag. Random draws are queued beforehand, and errors are compared with the world's log,
 * which the base fixture empties after the start.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledWorld.h"

namespace {

using namespace Vorek;
using namespace Vorek::Testing::SelfControlled;

class SelfControlledCommandsTest : public SelfControlledTest {
protected:
    // Built once the base constructor has started the world, so logic() is usable in this
    // initialiser.
    LogicConfigEntity& command = logic().CreateEntity();

    // Both tags are set because the scene clear must free both. The gyro flag picks the kind of
    // inscription, outOfScreen adds the component that must spare it.
    GameEntity& Inscription(const std::string& tag, bool outOfScreen, bool gyro = false)
    {
        GameEntity& entity = game().CreateEntity();
        if (gyro) entity.AddGyroHiddenGraffiti("k", "", "wall", InscriptionScriptType::SimpleTap);
        else entity.isGraffitiText(true);
        entity.AddTag(tag);
        entity.AddActionProcessingTag(tag + "-processing");
        if (outOfScreen) entity.AddOutscreenGraffiti(OutscreenGraffitiValueType{}, 0);
        return entity;
    }
};

TEST_F(SelfControlledCommandsTest, TheSceneClearFreesTheTagsOfEveryInscriptionButThoseOutOfTheScreen)
{
    GameEntity& text = Inscription("text", false);
    GameEntity& hidden = Inscription("hidden", false, true);
    GameEntity& outside = Inscription("outside", true);
    Logic::Actions::Graffiti::ClearSceneGraffitiesAction().ExecuteCommand(world.contexts, command);

    // The text and the gyroscope inscription are reached through different components, yet must
    // end in the same state: destructed and without either tag.
    for (GameEntity* cleared : {&text, &hidden}) {
        EXPECT_TRUE(cleared->isDestructed());
        EXPECT_FALSE(cleared->hasTag());
        EXPECT_FALSE(cleared->hasActionProcessingTag());
    }
    EXPECT_FALSE(outside.isDestructed());
    EXPECT_EQ(outside.tag().Value, "outside");
    // The freed tag is free at once for a new holder.
    game().CreateEntity().AddTag("text");
}

TEST_F(SelfControlledCommandsTest, TheGyroscopeCommandMakesASavableEntityForItsCatchView)
{
    Logic::Actions::Graffiti::SpawnGyroHiddenGraffiti("key", "tag", "wall", InscriptionScriptType::SimpleTap)
        .ExecuteCommand(world.contexts, command);
    // The command returns nothing, so the new entity is found through its group. The size is
    // asserted before the first element is dereferenced.
    const auto& hidden = game().GetGroup(GameMatcher::GyroHiddenGraffiti()).GetEntities();
    ASSERT_EQ(hidden.size(), 1u);
    GameEntity& entity = **hidden.begin();
    EXPECT_EQ(entity.gyroHiddenGraffiti().Key, "key");
    EXPECT_EQ(entity.gyroHiddenGraffiti().Tag, "tag");
    EXPECT_EQ(entity.gyroHiddenGraffiti().PlaceId, "wall");
    EXPECT_EQ(entity.poolObjectSamplePath().Path, "GyroHiddenGraffitiView");
    EXPECT_TRUE(entity.isSavableEntity());
}

TEST_F(SelfControlledCommandsTest, TheRoomPickSkipsTheCurrentRoomAndWithNoneLeftKeepsVorekWhereHeIs)
{
    GameEntity& vorek = game().CreateEntity();
    vorek.isVorekState(true);
    vorek.AddCurrentVorekRoom("a");
    game().ReplaceRoomState("a", RoomsType{});

    // [A, B, B] while A is current: the two Bs are the candidates.
    world.random.Ints({1});
    // The queued 1 is an index into the candidates [b, b] and so picks the second b. The exhausted
    // check below proves that the draw was taken.
    SetRoomExceptCurrentAction({"a", "b", "b"}).ExecuteCommand(world.contexts, command);
    EXPECT_EQ(vorek.currentVorekRoom().Value, "b");
    EXPECT_TRUE(world.random.exhausted());

    // Vorek's own room is b by now, yet the expected error names a: the current room is read from
    // the room state set above, not from his component. With a excluded the list is empty, so he
    // stays in b.
    SetRoomExceptCurrentAction({"a"}).ExecuteCommand(world.contexts, command);
    EXPECT_EQ(vorek.currentVorekRoom().Value, "b");
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"SetRoomExceptCurrentAction: no room to pick other than the current a"}));
}

TEST_F(SelfControlledCommandsTest, AHudTextWithLogicTakesItsKeyAsTagAndItsGroup)
{
    ReactionConditionsEditor::ShowHudTextWithLogicAction(InscriptionScriptType::None, "line", true, "", "", "", "grp",
                                                         "")
        .ExecuteCommand(world.contexts, command);
    // Looking the entity up by "line" proves that the text key became its tag.
    GameEntity* hud = ContextsExtensions::GetEntityWithTag(game(), "line");
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isUIText());
    EXPECT_TRUE(hud->isInteractable());
    EXPECT_EQ(hud->groupId().Id, "grp");
    EXPECT_EQ(hud->localizationKey().Key, "line");
    EXPECT_FALSE(hud->hasText25Frame());

    ReactionConditionsEditor::ClearHudAnimationActionExecute().ExecuteCommand(world.contexts, command);
    EXPECT_TRUE(hud->isDestructed());
}

} // namespace
