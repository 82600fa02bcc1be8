#pragma once

#include "Calculations/CalculationsEntity.h"
#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::AdsSystems {

// Once the player has answered the consent question, steps the banner service each
// frame and shows the banner, hides it while something would cover or collide with
// it, or takes it away when its AdsBanner asks for removal.
class BannerControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit BannerControlSystem(Contexts& contexts);

    void Execute() override;

    // True while any of the seven reasons to hide the banner holds.
    bool ShouldHide() const;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<CalculationsEntity>& adsBanners_;
    Platform::Ecs::Group<GameEntity>& outscreenGraffiti_;
    Platform::Ecs::Group<GameEntity>& openDiary_;
    Platform::Ecs::Group<GameEntity>& partialRubGraffiti_;
    Platform::Ecs::Group<GameEntity>& syllableGame_;
    Platform::Ecs::Group<GameEntity>& startMessage_;
    Platform::Ecs::Group<GameEntity>& bannerCollidingGraffiti_;
    Platform::Ecs::Group<GameEntity>& openMenu_;
    std::vector<CalculationsEntity*> buffer_;
};

} // namespace Vorek::Systems::AdsSystems
