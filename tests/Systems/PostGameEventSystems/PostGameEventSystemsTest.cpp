#include "Systems/PostGameEventSystems/PostGameEventSystems.h"

#include "support/FrameTestWorld.h"

#include "ComponentListeners/IViewController.h"
#include "Platform/Android/AndroidRuntime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Vorek::Platform::Android::AndroidRuntime;
using Vorek::Platform::Engine::Application;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::RuntimePlatform;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::PostGameEventSystems::PostGameEventSystems;
using Vorek::Testing::FrameTestWorld;

namespace {

// A view that is nothing but a transform.
class TransformView final : public Vorek::ComponentListeners::IViewController {
public:
    IViewController& InitializeView(GameContext&, GameEntity& entity) override
    {
        entity_ = &entity;
        return *this;
    }
    void Destroy() override { entity_ = nullptr; }
    GameEntity* Entity() const override { return entity_; }
    ::Vorek::Platform::Engine::Transform& Transform() const override { return *transform_; }

private:
    GameEntity* entity_ = nullptr;
    std::shared_ptr<Vorek::Platform::Engine::Transform> transform_ =
        std::make_shared<Vorek::Platform::Engine::Transform>();
};

// The application and the Android activity are process-wide: every test starts
// them afresh.
class PostGameEventSystemsTest : public ::testing::Test {
protected:
    explicit PostGameEventSystemsTest(RuntimePlatform platform = RuntimePlatform::Desktop) : world(platform)
    {
        Application::Reset();
        AndroidRuntime::headlessActivity().Reset();
    }
    ~PostGameEventSystemsTest() override
    {
        Application::Reset();
        AndroidRuntime::headlessActivity().Reset();
    }

    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    PostGameEventSystems systems{contexts};
};

TEST_F(PostGameEventSystemsTest, TheViewFollowsPositionPlusTheOffset)
{
    auto view = std::make_shared<TransformView>();
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddPosition({1.0f, 2.0f, 3.0f});
    entity.AddView(view);
    systems.Execute();
    EXPECT_EQ(view->Transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));

    entity.AddPositionDeltaModifier({0.5f, -1.0f, 0.0f});
    systems.Execute();
    EXPECT_EQ(view->Transform().position(), (Vector3{1.5f, 1.0f, 3.0f}));

    entity.ReplacePosition({4.0f, 4.0f, 0.0f});
    systems.Execute();
    EXPECT_EQ(view->Transform().position(), (Vector3{4.5f, 3.0f, 0.0f}));

    // Removing the offset puts the view back on Position in the same run.
    view->Transform().position({9.0f, 9.0f, 9.0f});
    entity.RemovePositionDeltaModifier();
    systems.Execute();
    EXPECT_EQ(view->Transform().position(), (Vector3{4.0f, 4.0f, 0.0f}));

    // Nothing changed: the view is left where it is.
    view->Transform().position({9.0f, 9.0f, 9.0f});
    systems.Execute();
    EXPECT_EQ(view->Transform().position(), (Vector3{9.0f, 9.0f, 9.0f}));
}

TEST_F(PostGameEventSystemsTest, AnEntityWithoutViewOrPositionIsNotMoved)
{
    GameEntity& withoutView = contexts.game->CreateEntity();
    withoutView.AddPosition({1.0f, 0.0f, 0.0f});
    withoutView.AddPositionDeltaModifier({1.0f, 0.0f, 0.0f});
    auto view = std::make_shared<TransformView>();
    GameEntity& withoutPosition = contexts.game->CreateEntity();
    withoutPosition.AddView(view);
    view->Transform().position({7.0f, 0.0f, 0.0f});

    EXPECT_NO_THROW(systems.Execute());
    EXPECT_EQ(view->Transform().position(), (Vector3{7.0f, 0.0f, 0.0f}));
}

TEST_F(PostGameEventSystemsTest, ALinkRequestOpensTheAddressAndGoes)
{
    LogicConfigEntity& first = contexts.logicConfig->CreateEntity();
    first.AddOpenLink("https://example.org/store");
    LogicConfigEntity& second = contexts.logicConfig->CreateEntity();
    second.AddOpenLink("https://example.org/site");

    systems.Execute();

    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://example.org/store", "https://example.org/site"}));
    EXPECT_FALSE(contexts.logicConfig->HasEntity(first));
    EXPECT_FALSE(contexts.logicConfig->HasEntity(second));
    systems.Execute();
    EXPECT_EQ(Application::openedUrls().size(), 2u);
}

class CloseApplicationTest : public PostGameEventSystemsTest,
                             public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    CloseApplicationTest() : PostGameEventSystemsTest(GetParam()) {}

    LogicConfigEntity& Request()
    {
        LogicConfigEntity& request = contexts.logicConfig->CreateEntity();
        request.isCloseApplication(true);
        return request;
    }
};

TEST_P(CloseApplicationTest, TheIPhoneQuitsAndOtherPlatformsAskAndroidToSendTheGameToTheBack)
{
    LogicConfigEntity& request = Request();

    systems.Execute();

    EXPECT_FALSE(contexts.logicConfig->HasEntity(request));
    const auto& backCalls = AndroidRuntime::headlessActivity().moveTaskToBackCalls();
    switch (GetParam()) {
    case RuntimePlatform::IPhone:
        EXPECT_EQ(Application::quitRequests(), 1);
        EXPECT_TRUE(backCalls.empty());
        break;
    case RuntimePlatform::Android:
        EXPECT_EQ(Application::quitRequests(), 0);
        EXPECT_EQ(backCalls, (std::vector<bool>{true}));
        EXPECT_TRUE(world.log().records().empty());
        break;
    default:
        // Off the device the Android runtime is not there: the failure is logged.
        EXPECT_EQ(Application::quitRequests(), 0);
        EXPECT_TRUE(backCalls.empty());
        EXPECT_TRUE(world.log().Contains("The Android runtime is not available on this platform.", LogLevel::Error));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, CloseApplicationTest,
                         ::testing::Values(RuntimePlatform::IPhone, RuntimePlatform::Android, RuntimePlatform::Desktop,
                                           RuntimePlatform::Editor));

class CloseApplicationOnAndroidTest : public CloseApplicationTest {};

TEST_P(CloseApplicationOnAndroidTest, AFailingAndroidCallIsLoggedAndTheNextRequestIsHandled)
{
    AndroidRuntime::headlessActivity().FailCalls("activity gone");
    LogicConfigEntity& first = Request();
    LogicConfigEntity& second = Request();

    ASSERT_NO_THROW(systems.Execute());

    EXPECT_FALSE(contexts.logicConfig->HasEntity(first));
    EXPECT_FALSE(contexts.logicConfig->HasEntity(second));
    int errors = 0;
    for (const auto& record : world.log().records())
        if (record.level == LogLevel::Error && record.text == "activity gone") ++errors;
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(Application::quitRequests(), 0);
}

INSTANTIATE_TEST_SUITE_P(Android, CloseApplicationOnAndroidTest, ::testing::Values(RuntimePlatform::Android));

} // namespace
