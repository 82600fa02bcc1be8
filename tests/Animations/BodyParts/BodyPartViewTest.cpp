/*
 * Checks which sprite a body-part view puts on its renderer: the default one when it leaves the
 * pool, or an alternative chosen by the entity's sprite index. The fixture places renderer and
 * view on one scene object, and the tests bind the view to an entity with RegisterListeners. An
 * index then reaches the view through UpdateListeners or, after a change, through a run of the
 * event system.
 */
#include "Animations/BodyParts/BodyPartView.h"

#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Vorek::Animations::BodyParts::BodyPartView;
using Vorek::Platform::Render::Sprite;
using Vorek::Platform::Render::SpriteRenderer;

std::shared_ptr<Sprite> Named(const std::string& name)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

class BodyPartViewSprites : public ::testing::Test {
protected:
    BodyPartViewSprites()
    {
        auto& object = Vorek::Platform::Engine::Objects().Create("EyeBall");
        renderer = &object.AddPart<SpriteRenderer>();
        view = &object.AddPart<BodyPartView>();
        view->spriteRenderer = renderer;
        view->DefaultSprite = Named("Default");
        view->CrossSprites = {Named("Cross0"), Named("Cross1"), Named("Cross2")};
        events.Add<BodyPartViewSpriteIndexEventSystem>(contexts);
    }

    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "<none>"; }

    // The engine is declared first because the constructor body creates its object through
    // Objects(), and contexts stands above entity, whose initialiser uses it.
    Vorek::Testing::TestEngine engine;
    Contexts contexts;
    Vorek::Platform::Ecs::Systems events;
    SpriteRenderer* renderer = nullptr;
    BodyPartView* view = nullptr;
    GameEntity& entity = contexts.game->CreateEntity();
};

TEST_F(BodyPartViewSprites, LeavingThePoolShowsTheDefaultSprite)
{
    renderer->sprite = Named("Left over");
    view->InitPoolObj();
    EXPECT_EQ(Shown(), "Default");
}

TEST_F(BodyPartViewSprites, TheIndexPicksAnAlternativeClampedIntoTheList)
{
    view->InitPoolObj();
    entity.AddBodyPartViewSpriteIndex(7);
    view->RegisterListeners(entity);
    // The index was added before the view listened, so it is pushed by hand; 7 is past the three
    // sprites and ends at position 2.
    view->UpdateListeners();
    EXPECT_EQ(Shown(), "Cross2");
    EXPECT_EQ(view->Entity(), &entity);

    struct Case {
        int index;
        const char* shown;
    };
    for (const Case c : {Case{1, "Cross1"}, Case{0, "Cross0"}, Case{-3, "Cross0"}, Case{3, "Cross2"}}) {
        entity.ReplaceBodyPartViewSpriteIndex(c.index);
        events.Execute();
        EXPECT_EQ(Shown(), c.shown) << c.index;
    }

    view->UnregisterListeners(entity);
    EXPECT_FALSE(entity.hasBodyPartViewSpriteIndexListener());
    EXPECT_EQ(view->Entity(), nullptr);
    // Index 1 would show "Cross1", so the unchanged "Cross2" proves that nothing was delivered.
    entity.ReplaceBodyPartViewSpriteIndex(1);
    events.Execute();
    EXPECT_EQ(Shown(), "Cross2");
}

TEST_F(BodyPartViewSprites, WithoutAlternativesEveryIndexShowsTheDefault)
{
    view->CrossSprites.clear();
    // An empty renderer ensures that "Default" can come from the index event alone.
    renderer->sprite = nullptr;
    view->RegisterListeners(entity);
    entity.AddBodyPartViewSpriteIndex(2);
    events.Execute();
    EXPECT_EQ(Shown(), "Default");
}

TEST_F(BodyPartViewSprites, ItStandsForItsOwnObjectToTouchInput)
{
    EXPECT_EQ(view->GetInstanceId(), view->GetInstanceID());
    EXPECT_NE(view->ObjectData(), nullptr);
    EXPECT_EQ(view->GetViewController(), nullptr);
}

} // namespace
