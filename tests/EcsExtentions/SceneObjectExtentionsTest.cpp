#include "EcsExtentions/SceneObjectExtentions.h"

#include "EcsExtentions/EcsExtentionsFakes.h"

#include "ComponentListeners/ViewController.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using EcsExtentionsTesting::RecordingListener;
using Vorek::ComponentListeners::IViewController;
using Vorek::ComponentListeners::ViewController;
using Vorek::EcsExtentions::SceneObjectExtentions;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Strings = std::vector<std::string>;

namespace {

class Decoration final : public ScenePart {};

// A view that brings its own controller.
class OwnController final : public ScenePart, public IViewController {
public:
    IViewController& InitializeView(GameContext&, GameEntity& entity) override
    {
        bound = &entity;
        return *this;
    }
    void Destroy() override { bound = nullptr; }
    GameEntity* Entity() const override { return bound; }
    Vorek::Platform::Engine::Transform& Transform() const override { return transform(); }

    GameEntity* bound = nullptr;
};

} // namespace

TEST(SceneObjectExtentions, RegisterListenersRegistersThenUpdatesEachListenerPartInPartOrder)
{
    Contexts contexts;
    // Listeners bind to entities of any context.
    InputEntity& entity = contexts.input->CreateEntity();
    Strings log;
    SceneObject view;
    auto& first = view.AddPart<RecordingListener>("first", log);
    view.AddPart<Decoration>();
    auto& second = view.AddPart<RecordingListener>("second", log);
    SceneObject child;
    child.AddPart<RecordingListener>("child", log);
    child.transform().SetParent(&view.transform(), false);

    EXPECT_EQ(&SceneObjectExtentions::RegisterListeners(view, entity), &view);
    EXPECT_EQ(log, (Strings{"first register", "first update", "second register", "second update"}));
    EXPECT_EQ(first.registeredOn, &entity);
    EXPECT_EQ(second.registeredOn, &entity);
}

TEST(SceneObjectExtentions, UnregisterListenersReachesEveryListenerPartInPartOrder)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    Strings log;
    SceneObject view;
    auto& first = view.AddPart<RecordingListener>("first", log);
    auto& second = view.AddPart<RecordingListener>("second", log);

    SceneObjectExtentions::UnregisterListeners(view, entity);
    EXPECT_EQ(log, (Strings{"first unregister", "second unregister"}));
    EXPECT_EQ(first.unregisteredFrom, &entity);
    EXPECT_EQ(second.unregisteredFrom, &entity);
}

TEST(SceneObjectExtentions, AnObjectWithoutListenerPartsRegistersNothing)
{
    Contexts contexts;
    SceneObject view;
    view.AddPart<Decoration>();
    EXPECT_EQ(&SceneObjectExtentions::RegisterListeners(view, contexts.game->CreateEntity()), &view);
    EXPECT_EQ(view.partCount(), 2);
}

TEST(SceneObjectExtentions, GetOrCreateViewControllerAddsADefaultControllerOnlyWhenNoneIsThere)
{
    SceneObject plain;
    IViewController& made = SceneObjectExtentions::GetOrCreateViewController(plain);
    EXPECT_NE(dynamic_cast<ViewController*>(&made), nullptr);
    EXPECT_EQ(plain.partCount(), 2);
    EXPECT_EQ(&SceneObjectExtentions::GetOrCreateViewController(plain), &made);
    EXPECT_EQ(plain.partCount(), 2);

    SceneObject custom;
    auto& own = custom.AddPart<OwnController>();
    EXPECT_EQ(&SceneObjectExtentions::GetOrCreateViewController(custom), static_cast<IViewController*>(&own));
    EXPECT_EQ(custom.GetPart<ViewController>(), nullptr);
}
