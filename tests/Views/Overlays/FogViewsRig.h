#pragma once

// A world for the fog overlays: the frame test world, the fog views built by their
// recipes on objects of the engine's store, bound to game entities as view loading
// binds them, and a scripted random source.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Events/GameEventSystems.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/Material.h"
#include "Views/Overlays/DynamicFogAnimation.h"
#include "Views/Overlays/FogViewRecipes.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vorek::Testing {

// Answers the draws from scripted lists and notes the ranges asked for.
class RangeRecordingRandom final : public Platform::Engine::Random::Source {
public:
    std::deque<float> floats;
    std::deque<int> ints;
    std::vector<std::pair<float, float>> floatRanges;
    std::vector<std::pair<int, int>> intRanges;

    float Range(float min, float max) override
    {
        floatRanges.emplace_back(min, max);
        if (floats.empty()) throw std::logic_error("RangeRecordingRandom: no float left");
        const float value = floats.front();
        floats.pop_front();
        return value;
    }
    int Range(int min, int max) override
    {
        intRanges.emplace_back(min, max);
        if (ints.empty()) throw std::logic_error("RangeRecordingRandom: no int left");
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
};

class FogViewsRig {
public:
    FogViewsRig() { Platform::Render::Materials::Reset(); }
    ~FogViewsRig() { world.engine().random().SetSource(nullptr); }

    // A view template's object with the recipe run on it, switched on as a pooled
    // copy is when it leaves the pool.
    template <class View>
    View& MakeView(void (*build)(Platform::Engine::SceneObject&, const Views::FogViewRecipe&),
                   const Views::FogViewRecipe& recipe)
    {
        Platform::Engine::SceneObject& root = Platform::Engine::Objects().Create("FogView");
        build(root, recipe);
        View* view = root.GetPart<View>();
        if (view == nullptr) throw std::logic_error("the recipe made no view");
        return *view;
    }

    // Binds as view loading does: the controller, the listeners, the view's own hook,
    // then the loaded hook.
    void Bind(ComponentListeners::EntityViewPoolObj& view, GameEntity& entity)
    {
        view.InitPoolObj();
        EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(view),
                                                               *world.contexts.game, entity);
        view.OnViewLoadedAndInitialized();
    }
    // Returns the view as the pool push does.
    void Unbind(ComponentListeners::EntityViewPoolObj& view)
    {
        view.UnbindPullObjComponentsToEntity();
        view.UninitPoolObj();
    }

    static Views::FogViewRecipe Recipe(bool rngParams = false)
    {
        Views::FogViewRecipe recipe;
        recipe.fogTextures = {"FogTexture0", "FogTexture1"};
        recipe.rngParams = rngParams;
        return recipe;
    }

    static Views::DynamicFogAnimation& Fog(const Platform::Engine::ScenePart& view)
    {
        auto* fog = view.sceneObject().GetPartInChildren<Views::DynamicFogAnimation>(true);
        if (fog == nullptr) throw std::logic_error("the view has no fog");
        return *fog;
    }
    static float Disolve(const Platform::Engine::ScenePart& view)
    {
        const auto& fog = Fog(view);
        if (!fog.materialInstance) throw std::logic_error("the fog has no material instance");
        return fog.materialInstance->GetFloat(Views::DynamicFogAnimation::DisolveProperty);
    }

    // Delivers the frame's view events, as the end of a frame does.
    void Events() { static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute(); }

    FrameTestWorld world;
    RangeRecordingRandom random;
    GameEventSystems events{world.contexts};
};

} // namespace Vorek::Testing
