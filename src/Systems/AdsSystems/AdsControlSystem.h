#pragma once

#include "Calculations/CalculationsEntity.h"
#include "Platform/Ecs/Systems.h"

#include <string>

class Contexts;

namespace Vorek::Systems::AdsSystems {

// Keeps the calculations context's AdsControl: makes it on a first start, fills it
// from the remote values "activeBannerData" and "bannerTimings" once they are
// ready, and on every change of it refreshes the settings menu's banner toggle,
// tells the banner service of the provider and places or removes the AdsBanner.
class AdsControlSystem final : public Platform::Ecs::IInitializeSystem,
                               public Platform::Ecs::ReactiveSystem<CalculationsEntity> {
public:
    explicit AdsControlSystem(Contexts& contexts);

    void Initialize() override;

    // Sets AdsControl from the two remote texts: each text that yields its record
    // sets the fields it carries; one that does not leaves them as they are. Then
    // replaces AdsControl, so that the reactive part runs.
    static void ApplyRemoteValues(Contexts& contexts, const std::string& activeBannerData,
                                  const std::string& bannerTimings);

protected:
    bool Filter(CalculationsEntity& entity) override;
    void Execute(std::vector<CalculationsEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::AdsSystems
