/*
 * Checks inscriptions that are rubbed visible phrase by phrase. A stroke travels from a touch
 * entity through the move event id on the inscription to the rub system, which raises the value of
 * the phrase under the finger; the view system then writes each phrase's alpha into the text.
 * Condition phrases lock once rubbed far enough, and the last of them ends the step with an event.
 * The other phrases fade back after a delay, which is the work of the toxic system, so only the
 * fading test runs it.
 */
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputEntity.h"
#include "InputSystem/IInputEventObject.h"
#include "InputSystem/PartialViewEventaData.h"
#include "Platform/Engine/Screen.h"
#include "Services/Graffiti/GraffitiPartParseInfo.h"
#include "Systems/RoomGraffitiSystems/ToxicGraffitiSystems.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vorek::Systems::RoomGraffitiSystems;
using Vorek::Platform::Engine::Screen;
using Vorek::Platform::Engine::ScreenSettings;

// A phrase rectangle of the text view: hands out the index of its part.
class PhraseRectangle final : public InputSystem::IInputEventObject {
public:
    // The data is built once and shared, so each call of ObjectData hands out the same index.
    explicit PhraseRectangle(int index) : data_(std::make_shared<InputSystem::PartialViewEventaData>(index)) {}
    int GetInstanceId() const override { return 1; }
    Vorek::ComponentListeners::IViewController* GetViewController() const override { return nullptr; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return data_; }

private:
    std::shared_ptr<InputSystem::PartialViewEventaData> data_;
};

// A partial-rub inscription of rub distance 1 over a 100 dpi screen: a finger moving
// 10 px rubs 0.1 inch.
struct PartialWorld : Vorek::Testing::FrameTestWorld {
    // At 100 dpi a stroke of 100 px is one inch, the full rub distance, so pixels in the tests
    // read as percent.
    Screen::Scope screen{ScreenSettings{1080, 1920, 100.0f}};
    Vorek::Systems::RoomGraffitiSystems::ChangePartialRubbedGraffitiLogicSystem rub{contexts};
    Vorek::Systems::RoomGraffitiSystems::PartialGraffitiViewSystem view{contexts};
    Vorek::Systems::RoomGraffitiSystems::ToxicGraffitiLogicSystem toxic{contexts};
    GameEntity& inscription = contexts.game->CreateEntity();
    // Raised before use, so the strokes have the ids 1, 2 and so on, and no two share one.
    std::uint64_t touchId = 0;

    explicit PartialWorld(const std::string& text)
    {
        const auto parts = Vorek::Services::Graffiti::GraffitiPartsReader::Read(text, "key", 1.0f);
        // StepEvents looks for this id to tell that the event was raised by this inscription.
        inscription.AddUnsavableId(7);
        inscription.AddText(parts.RawText);
        inscription.AddPartialGraffitiLogic(parts.Parts, parts.CompleteConditionIDS, parts.RawText);
        // The list of completed parts starts empty but not null, since the tests read it before
        // anything is completed.
        inscription.AddPartialGraffitiLogicColliderIndex(true, std::make_shared<std::vector<int>>());
        inscription.isPartialRubGraffitiLogic(true);
        // The progress and the pointer type are given values here so that their clearing at the
        // end of the step can be seen.
        inscription.AddUITextProgress(0.5f);
        inscription.AddTutorialGraffitiPointer(TutorialGraffitiPointerType::Rub);
    }

    // One frame in which a finger moves (dx, dy) pixels over phrase `index`.
    void Stroke(int index, float dx, float dy)
    {
        InputEntity& touch = contexts.input->CreateEntity();
        touch.AddStorageTouch(++touchId);
        touch.AddEventDeltaPosition({dx, dy});
        touch.AddEventObject(std::make_shared<PhraseRectangle>(index));
        // The inscription knows its touch only by id, so the touch has to be complete before this
        // is set and must live until both systems have run.
        inscription.ReplacePointerMoveEventId(touchId);
        rub.Execute();
        view.Execute();
        touch.Destroy();
    }
    const GraffitiPartVisionData& Part(int index) const
    {
        // Reads the live part, so a reference taken earlier would also show later changes.
        return *(*inscription.partialGraffitiLogic().Parts)[static_cast<std::size_t>(index)];
    }
    // Counts the events present in the context, not just those of the last stroke.
    std::size_t StepEvents()
    {
        std::size_t count = 0;
        for (GameEntity* event : contexts.game->GetGroup(GameMatcher::GameLogicEvent()).GetEntities())
            count += event->gameLogicEvent().EventType == GameLogicEvent::GraffitiLogicNextStep &&
                     event->gameLogicEvent().TriggeredEntityId == 7;
        return count;
    }
};

// The first and third phrases are conditions and the middle one is not, which lets the tests
// compare both kinds in one text.
constexpr const char* TwoConditions =
    R"([{"S": 1, "O": 1, "W": "one "}, {"S": 1, "O": 0, "W": "two "}, {"S": 1, "O": 2, "W": "three"}])";

TEST(PartialGraffitiSystemsTest, OnlyVerticalStrokesRubAndTheTextShowsEachPartsAlpha)
{
    PartialWorld world(TwoConditions);
    // Four inches sideways, far more than the rub distance, and still nothing is rubbed.
    world.Stroke(1, 400.0f, 0.0f);
    EXPECT_FLOAT_EQ(world.Part(1).Current, 0.0f);
    // Only the vertical part counts, and its sign does not: 50 px / 100 dpi = 0.5 inch, which is
    // half of the rub distance of 1.
    world.Stroke(1, 30.0f, -50.0f);
    EXPECT_FLOAT_EQ(world.Part(1).Current, 0.5f);
    EXPECT_FLOAT_EQ(world.Part(1).TimeBeforeRestoration, 0.4f);
    // A value of 0.5 gives 0.5 * 255 = 127.5, rounded to 128, which is 80 in hexadecimal.
    EXPECT_EQ(world.inscription.text().Value, "<alpha=#00>one <alpha=#80>two <alpha=#00>three");
    // Clamped at the maximum; a part that is no condition never completes.
    world.Stroke(1, 0.0f, 300.0f);
    EXPECT_FLOAT_EQ(world.Part(1).Current, 1.0f);
    EXPECT_TRUE(world.inscription.partialGraffitiLogicColliderIndex().CompletedParts->empty());
}

TEST(PartialGraffitiSystemsTest, ConditionPartsLockAtThreeQuartersAndTheLastEndsTheStep)
{
    PartialWorld world(TwoConditions);
    // Just short of the limit of 0.75, so the phrase keeps its value and is not listed as
    // completed.
    world.Stroke(0, 0.0f, 74.0f);
    EXPECT_FLOAT_EQ(world.Part(0).Current, 0.74f);
    EXPECT_TRUE(world.inscription.partialGraffitiLogicColliderIndex().CompletedParts->empty());
    // One more pixel brings it to 0.75, where it locks and jumps to the full 1.
    world.Stroke(0, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(world.Part(0).Current, 1.0f);
    EXPECT_EQ(*world.inscription.partialGraffitiLogicColliderIndex().CompletedParts, (std::vector<int>{0}));
    EXPECT_TRUE(world.inscription.partialGraffitiLogicColliderIndex().BaalActive);
    EXPECT_EQ(world.StepEvents(), 0u);

    // 0.8 is past the limit at once, and this is the last open condition.
    world.Stroke(2, 0.0f, 80.0f);
    const auto& collider = world.inscription.partialGraffitiLogicColliderIndex();
    // The middle phrase is listed too, though it was never rubbed: ending the step marks all parts
    // as completed.
    EXPECT_EQ(*collider.CompletedParts, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(collider.BaalActive);
    EXPECT_FALSE(world.inscription.hasUITextProgress());
    EXPECT_EQ(world.inscription.tutorialGraffitiPointer().Type, TutorialGraffitiPointerType::None);
    EXPECT_EQ(world.StepEvents(), 1u);
    // Every part counts as completed now: no stroke changes the text any more.
    const std::string text = world.inscription.text().Value;
    world.Stroke(1, 0.0f, 50.0f);
    EXPECT_FLOAT_EQ(world.Part(1).Current, 0.0f);
    EXPECT_EQ(world.inscription.text().Value, text);
    // Still one event, so a stroke after the end does not finish the step again.
    EXPECT_EQ(world.StepEvents(), 1u);
}

TEST(PartialGraffitiSystemsTest, PartsThatAreNoConditionFadeBackAfterTheirDelay)
{
    PartialWorld world(R"([{"S": 1, "O": 0, "W": "fades"}, {"S": -1, "O": 3, "W": "stays"}])");
    // The fading is done by the toxic system, so this test gives the inscription the component of
    // that system.
    world.inscription.AddToxicGraffiti(0.0f, 100.0f, 0, 30, 1.0f, false);
    world.Stroke(0, 0.0f, 90.0f);
    // Both strokes come before any time passes, so the first phrase still has its whole delay. At
    // 0.5 this condition phrase stays below the limit and does not lock.
    world.Stroke(1, 0.0f, 50.0f);
    // 0.4 s of delay, lowered frame by frame; then 9 per second.
    for (int i = 0; i < 2; ++i) {
        world.Advance(0.25f);
        world.toxic.Execute();
    }
    // The delay goes from 0.4 to 0.15 and then below zero, and the frame that uses it up does not
    // fade anything yet.
    EXPECT_FLOAT_EQ(world.Part(0).Current, 0.9f);
    world.Advance(0.05f);
    world.toxic.Execute();
    // 0.05 s at 9 per second takes off 0.45, leaving 0.9 - 0.45 = 0.45.
    EXPECT_NEAR(world.Part(0).Current, 0.45f, 1e-5f);
    world.view.Execute();
    world.Advance(0.1f);
    world.toxic.Execute();
    world.view.Execute();
    // 0.1 s would take off 0.9, more than the 0.45 left, so the value stops at 0.
    EXPECT_FLOAT_EQ(world.Part(0).Current, 0.0f);
    // The condition part keeps what was rubbed: with its minus sign it shows less.
    EXPECT_FLOAT_EQ(world.Part(1).Current, 0.5f);
    // The second phrase shows 1 - 0.5 = 0.5, hence 80 again.
    EXPECT_EQ(world.inscription.text().Value, "<alpha=#00>fades<alpha=#80>stays");
}

TEST(PartialGraffitiSystemsTest, StrokesWithoutAPhraseRectangleOrATouchAreSkipped)
{
    PartialWorld world(TwoConditions);
    // Built by hand instead of with Stroke, because this touch must have no event object.
    InputEntity& touch = world.contexts.input->CreateEntity();
    touch.AddStorageTouch(50);
    touch.AddEventDeltaPosition({0.0f, 90.0f});
    world.inscription.ReplacePointerMoveEventId(50);
    world.rub.Execute();
    // No touch has this id, so the lookup finds nothing and the stroke is dropped.
    world.inscription.ReplacePointerMoveEventId(51);
    world.rub.Execute();
    world.Stroke(9, 0.0f, 90.0f);  // an index no part has
    // Covers all three cases at once: any stroke that got through would have left 0.9 in some
    // phrase.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(world.Part(i).Current, 0.0f);
}

} // namespace
