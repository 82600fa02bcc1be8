// Loading the views of HUD text entities: the text HUD's sample and container, the
// layout group as the parent, the view's own local scale kept, and no second view.

#include "Services/UITextHud/UITextHudRig.h"

#include "Systems/LoadViewSystem.h"
#include "Systems/UISystems/LoadUITextViewSystem.h"
#include "Views/UIViewContainer.h"
#include "Views/ViewsRoot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vorek::Testing {
namespace {

using Services::UITextHud::UIText;

class UITextHudLoadViewTest : public ::testing::Test {
protected:
    // A text as the loader expects it: the UIText flag selects it and InNeedView asks for a view.
    // Drop either and it is not picked up.
    GameEntity& HudText()
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.isUIText(true);
        entity.AddText("hello");
        entity.isInNeedView(true);
        return entity;
    }
    void Frame()
    {
        // The order matters: loadText puts the pool sample on the entity, and loadView turns that
        // sample into a view in the same frame.
        loadText.Execute();
        loadView.Execute();
    }

    UITextHudRig rig;
    // Declared before loadView, which is constructed from it; both systems also need the rig
    // above.
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Systems::UISystems::LoadUITextViewSystem loadText{rig.world.contexts};
    Systems::LoadViewSystem loadView{*rig.world.contexts.game, *rig.world.contexts.services, viewsRoot};
};

TEST_F(UITextHudLoadViewTest, AHudTextGetsTheTextSampleInTheTextContainerAndLosesInNeedView)
{
    GameEntity& entity = HudText();
    // Only the first system runs, so the sample is still on the entity to be looked at; a full
    // Frame() would use it up.
    loadText.Execute();
    ASSERT_TRUE(entity.hasPoolObjectSample());
    EXPECT_EQ(entity.poolObjectSample().Value.get(), static_cast<IPoolObject*>(rig.animator->uiTextSample.get()));
    EXPECT_EQ(entity.poolObjectSample().ParentContainer, rig.animator->SortedTextsContainer);
    // The request is cleared once the sample is given, so the next frame does not hand out
    // another.
    EXPECT_FALSE(entity.isInNeedView());
}

TEST_F(UITextHudLoadViewTest, ALoadedTextSitsInTheLayoutGroupWithTheLocalScaleItHadInThePool)
{
    // The pool's copies come with the template's placement; the group is scaled.
    rig.animator->uiTextSample->transform().localScale({0.5f, 0.5f, 1.0f});
    // The scales differ so that a parent change keeping the world scale would show: x would become
    // 0.5 / 2 = 0.25 instead of staying 0.5.
    rig.animator->layoutGroup->localScale({2.0f, 2.0f, 2.0f});
    GameEntity& entity = HudText();
    Frame();
    ASSERT_TRUE(entity.hasPoolObject());
    auto* view = dynamic_cast<UIText*>(entity.poolObject().Value.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), rig.animator->layoutGroup);
    EXPECT_EQ(view->transform().localScale(), (Platform::Engine::Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(view->TextMesh->text(), "hello");
}

TEST_F(UITextHudLoadViewTest, ATextThatHasItsViewGetsNoSecondSample)
{
    GameEntity& entity = HudText();
    Frame();
    ASSERT_TRUE(entity.hasView());
    const auto* loaded = entity.poolObject().Value.get();
    // Asks again although the view is there. The same pool object afterwards shows that the
    // request made no replacement.
    entity.isInNeedView(true);
    Frame();
    EXPECT_FALSE(entity.hasPoolObjectSample());
    EXPECT_EQ(entity.poolObject().Value.get(), loaded);
}

TEST_F(UITextHudLoadViewTest, OnlyHudTextsAreLoadedHere)
{
    GameEntity& other = rig.world.contexts.game->CreateEntity();
    // Without the UIText flag the request must stay set, so that another loader can still answer
    // it.
    other.isInNeedView(true);
    loadText.Execute();
    EXPECT_FALSE(other.hasPoolObjectSample());
    EXPECT_TRUE(other.isInNeedView());
}

TEST(UITextHudLoadView, WithoutTheTextHudTheTextIsLoggedAndLeftWaiting)
{
    // A bare world without the rig, so there is no text HUD to take a sample from.
    FrameTestWorld world;
    Systems::UISystems::LoadUITextViewSystem system(world.contexts);
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.isUIText(true);
    entity.isInNeedView(true);
    system.Execute();
    EXPECT_FALSE(entity.hasPoolObjectSample());
    // The request stays set, so the text can still be loaded in a later frame.
    EXPECT_TRUE(entity.isInNeedView());
    const auto& records = world.log().records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
        // rfind with position 0 tests for a prefix, so the message may end in any detail.
        return record.level == Platform::Engine::LogLevel::Error &&
               record.text.rfind("HUD text without a text sample in the text HUD", 0) == 0;
    }));
}

} // namespace
} // namespace Vorek::Testing
