#pragma once

// The full-screen panels as the game pulls and binds them: the panel templates, a
// pool whose new objects receive the contexts, the configs and a localization table
// on the services, tweens, resources, and a scripted random source.

#include "Configs/Configs.h"
#include "Configs/Views/ViewTemplates.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/IContextsInjectable.h"
#include "Views/PanelViewTemplates.h"
#include "support/FrameTestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {

class PanelWorld {
public:
    PanelWorld() : scope_(world.engine().random(), random)
    {
        Views::PanelViewTemplates::Register(templates);
        Contexts* contexts = &world.contexts;
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([contexts](Platform::Engine::SceneObject& made) {
            std::vector<Views::IContextsInjectable*> injectables;
            made.GetPartsInChildren(injectables, true);
            for (auto* part : injectables) part->Inject(*contexts);
        }));
        world.contexts.services->SetPool(std::shared_ptr<IPoolManager>(&pool, [](IPoolManager*) {}));
        world.contexts.services->SetConfigsService(configs);
        world.contexts.services->SetLocalization(localization);
    }

    template <class View>
    View& Template(std::string_view name)
    {
        return *templates.Find(std::string(name))->PoolObject<View>();
    }

    // The view pulled from the pool for `sample`, switched on and bound to `entity`.
    template <class View>
    View& Bind(IPoolObject& sample, GameEntity& entity)
    {
        View* view = pool.Pull<View>(sample);
        view->sceneObject().SetActive(true);
        EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(*view),
                                                                 *world.contexts.game, entity);
        return *view;
    }

    FrameTestWorld world;
    RuleRandom random;
    Platform::Tween::TweenManager tweens;
    Platform::Resources::Resources resources;
    Configs::ViewTemplates templates;
    PoolManager& pool = Platform::Engine::Objects().Create("Pool").AddPart<PoolManager>();
    std::shared_ptr<Configs::Configs> configs = std::make_shared<Configs::Configs>();
    std::shared_ptr<TableLocalization> localization = std::make_shared<TableLocalization>();

private:
    RandomScope scope_;
};

} // namespace Vorek::Testing
