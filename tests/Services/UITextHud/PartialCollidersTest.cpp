/*
 * Tests the touch rectangles laid over parts of a text. The listener turns character ranges into
 * one rectangle per line, and the control holds the active colliders that carry those rectangles,
 * their touch handlers and their rub hints. The fixture builds a text, a template collider and one
 * prewarmed collider; tests set the text, register parts on an entity, report the completed ones
 * and then read the control's active list.
 */
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/PartialRectCollidersControl.h"
#include "Services/UITextHud/UIPartialGraffitiColliderListener.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vorek::Services::UITextHud;
using Vorek::Platform::Engine::Rect;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

// One rectangle: the collider, its touch image (with its handler) and its rub hint.
void BuildCollider(SceneObject& object)
{
    auto& objects = Vorek::Platform::Engine::Objects();
    auto& collider = object.AddPart<PartialRectCollider>();
    SceneObject& image = objects.CreateChild(object.transform(), "Image");
    image.AddPart<Vorek::Platform::UI::RectTransform>();
    collider.raycastImage = &image.AddPart<Vorek::Platform::UI::Image>();
    collider.InputHandler = &image.AddPart<PartialColliderInputHandler>();
    // Links the handler back to the image on the same child object, so collider and handler refer
    // to one and the same image.
    collider.InputHandler->RaycastImage = collider.raycastImage;
    collider.RubTransform = &objects.CreateChild(object.transform(), "Rub").transform();
}

// Wires the parts by hand. The usual order in a test is text, then Parts, then Complete, since the
// rectangles are measured from the laid-out characters.
class PartialColliders : public ::testing::Test {
protected:
    PartialColliders()
    {
        auto& objects = Vorek::Platform::Engine::Objects();
        // Wide enough for the short test strings to stay on one line, so a second line appears
        // only where a string contains a line break.
        text.rectSize({2000.0f, 400.0f});
        SceneObject& sampleObject = objects.Create("ColliderSample");
        sampleObject.SetRecipe(&BuildCollider);
        // The builder is also run directly, because the collider must exist on the sample before
        // GetPart looks for it below.
        BuildCollider(sampleObject);
        sampleObject.SetActive(false);
        control.sample = sampleObject.GetPart<PartialRectCollider>();
        control.root = &textObject.transform();
        SceneObject& prewarmed = objects.CreateChild(textObject.transform(), "Collider");
        BuildCollider(prewarmed);
        prewarmed.SetActive(false);
        // With one spare collider ready, a test with three parts exercises both the reuse of a
        // spare and the making of new ones.
        control.collidersPrewarm.push_back(prewarmed.GetPart<PartialRectCollider>());
        listener.TextMesh = &text;
        listener._rectCollidersControl = &control;
        // Called last, after the text and the control have been assigned to the listener.
        listener.InitializeObj();
    }

    // Parts by (index, id, first character, count).
    void Parts(std::initializer_list<std::array<int, 4>> parts)
    {
        auto list = std::make_shared<std::vector<std::shared_ptr<GraffitiPartVisionData>>>();
        for (const auto& p : parts) {
            auto part = std::make_shared<GraffitiPartVisionData>();
            part->Index = p[0];
            part->Id = p[1];
            part->PhaseRange = std::make_shared<PhraseCharRange>();
            part->PhaseRange->Index = p[2];
            part->PhaseRange->CharsCount = p[3];
            list->push_back(part);
        }
        // The component is added before the listener registers, so the entity already has its
        // parts when registration runs.
        entity.AddPartialGraffitiLogic(list, std::make_shared<std::vector<int>>(), "");
        listener.RegisterListeners(entity);
    }

    // Takes part indices, not ids: with three parts that share id 1, passing 1 switches off only
    // the second. The listener is called directly instead of through a change on the entity.
    void Complete(std::vector<int> completed)
    {
        listener.OnPartialGraffitiLogicColliderIndex(entity, false, std::make_shared<std::vector<int>>(completed));
    }

    Rect Around(std::initializer_list<int> characters)
    {
        // The start values lie far outside the layout, so the first character replaces all four.
        // An empty list would leave them in place and give a negative size, so callers pass at
        // least one character.
        float left = 1e9f, right = -1e9f, up = -1e9f, down = 1e9f;
        for (int c : characters) {
            const auto& info = text.characterInfo()[static_cast<std::size_t>(c)];
            left = std::min(left, info.bottomLeft.position.x);
            right = std::max(right, info.bottomRight.position.x);
            up = std::max(up, info.topLeft.position.y);
            down = std::min(down, info.bottomRight.position.y);
        }
        // The y axis points up here, so the origin is the lower left corner and the height is top
        // minus bottom.
        return {left, down, right - left, up - down};
    }

    // Comes before the scene object and the entity reference, which are created after it and
    // depend on it. The references to parts likewise follow the object that owns them.
    Vorek::Testing::FrameTestWorld world;
    SceneObject textObject{"Text"};
    TextPart& text = textObject.AddPart<TextPart>();
    PartialRectCollidersControl& control = textObject.AddPart<PartialRectCollidersControl>();
    UIPartialGraffitiColliderListener& listener = textObject.AddPart<UIPartialGraffitiColliderListener>();
    GameEntity& entity = world.contexts.game->CreateEntity();
};

} // namespace

TEST_F(PartialColliders, ARectangleCoversTheLettersAroundASpace)
{
    text.text("ab cd");
    const std::vector<Rect> rects = listener.GetRectByCharRange(0, 5);
    ASSERT_EQ(rects.size(), 1u);
    // Character 2 is the space. It is left out of the expected bounds, but it does not split the
    // rectangle in two.
    EXPECT_EQ(rects[0], Around({0, 1, 3, 4}));
    EXPECT_GT(rects[0].width, 0.0f);
    EXPECT_GT(rects[0].height, 0.0f);
    // The space alone gives nothing.
    EXPECT_TRUE(listener.GetRectByCharRange(2, 1).empty());
}

TEST_F(PartialColliders, APartOverTwoLinesGivesOneRectanglePerLineFirstMetFirst)
{
    text.text("ab\ncd");
    std::vector<Rect> rects = listener.GetRectByCharRange(0, 5);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], Around({0, 1}));
    EXPECT_EQ(rects[1], Around({3, 4}));
    // Characters 4 and 3 lie on the second line and 1 on the first, so the second line's rectangle
    // comes first. The order follows the characters as given, not the position of the lines.
    const std::vector<int> backwards{4, 3, 1};
    rects = listener.GetRectByCharRange(backwards);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], Around({3, 4}));
    EXPECT_EQ(rects[1], Around({1}));
}

TEST_F(PartialColliders, ACompletedPartKeepsItsRectangleSwitchedOff)
{
    text.text("ab cd ef");
    // The three parts cover ab, cd and ef. The second, for example, has index 1, id 1, and starts
    // at character 3 with 2 characters.
    Parts({{0, 1, 0, 2}, {1, 1, 3, 2}, {2, 1, 6, 2}});
    Complete({});
    ASSERT_EQ(control.activeColliders.size(), 3u);
    // Copied before the second update, so the later comparison shows that the switched-off
    // rectangle did not move.
    const Vector3 second = control.activeColliders[1]->raycastImage->transform().localPosition();
    Complete({1});
    ASSERT_EQ(control.activeColliders.size(), 3u);
    EXPECT_TRUE(control.activeColliders[0]->sceneObject().activeSelf());
    EXPECT_FALSE(control.activeColliders[1]->sceneObject().activeSelf());
    EXPECT_TRUE(control.activeColliders[2]->sceneObject().activeSelf());
    EXPECT_EQ(control.activeColliders[1]->raycastImage->transform().localPosition(), second);
    const Rect expected = Around({6, 7});
    // The image sits at the centre of the rectangle: a left edge of 10 and a width of 20 would
    // give x = 20.
    EXPECT_EQ(control.activeColliders[2]->raycastImage->transform().localPosition(),
              (Vector3{expected.x + expected.width / 2.0f, expected.y + expected.height / 2.0f, 0.0f}));
    EXPECT_EQ(control.activeColliders[2]->InputHandler->Index, 2);
    // One prewarmed rectangle, two clones of the template.
    EXPECT_EQ(control.activeColliders[0]->sceneObject().transform().parent(), &textObject.transform());

    // Unregistering must undo both sides: the control's active list is emptied and the entity
    // loses its listener component.
    listener.UnregisterListeners(entity);
    EXPECT_TRUE(control.activeColliders.empty());
    EXPECT_FALSE(entity.hasPartialGraffitiLogicColliderIndexListener());
}

TEST_F(PartialColliders, NoRubHintForIdZeroAfterARebuildButHasPointersShowsItEverywhere)
{
    text.text("ab cd");
    // The first part has id 0 and the second id 5, the difference that decides the hint after a
    // rebuild.
    Parts({{0, 0, 0, 2}, {1, 5, 3, 2}});
    control.HasPointers(true);
    // The rebuild shows the hint only for the part with a nonzero id, even though pointers were
    // switched on before it.
    Complete({});
    ASSERT_EQ(control.activeColliders.size(), 2u);
    EXPECT_FALSE(control.activeColliders[0]->RubTransform->sceneObject().activeSelf());
    EXPECT_TRUE(control.activeColliders[1]->RubTransform->sceneObject().activeSelf());
    // Repeating the same value still has an effect: it goes over the existing colliders and shows
    // the hint for id 0 too.
    control.HasPointers(true);
    EXPECT_TRUE(control.activeColliders[0]->RubTransform->sceneObject().activeSelf());
}

TEST_F(PartialColliders, EveryTouchReportsThePartIndexInFreshData)
{
    text.text("ab cd");
    // Index 7 on the only part, at list position 0, separates the part's own index from its place
    // in the list.
    Parts({{7, 1, 0, 2}});
    Complete({});
    const PartialColliderInputHandler& handler = *control.activeColliders[0]->InputHandler;
    // Both results are held at once, so two distinct addresses really mean two objects.
    const auto first = handler.ObjectData();
    const auto second = handler.ObjectData();
    EXPECT_NE(first, second);
    ASSERT_NE(dynamic_cast<PartialViewEventaData*>(first.get()), nullptr);
    // The reference form of the cast throws if the type is wrong, so the second object's type is
    // checked along with its index.
    EXPECT_EQ(dynamic_cast<PartialViewEventaData&>(*second).Index, 7);
}
