#pragma once

#include "Components/FieldTypes.h"
#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::ReactionSystems::Swipe {

// Ends swipes. In a frame in which fingers were lifted, every swiping entity whose
// down finger is among them gets SwipeEvent, pointing from the down point to that
// finger's lift point, and stops swiping; a swiping entity whose down touch is gone
// stops swiping. Lifts of other fingers leave a swipe running. Cleanup: SwipeEvent
// is removed everywhere, and an entity whose pointer ids were cleared without a
// swipe (a lift the input ignored, the camera zoom) stops swiping.
class SwipeSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    SwipeSystem(GameContext& gameContext, InputContext& inputContext);

    void Execute() override;
    void Cleanup() override;

    // Right or Left when |dx| > |dy|, else Up (dy > 0) or Down; screen y grows upwards.
    static ::SwipeDirection GetDirection(Platform::Engine::Vector2 start, Platform::Engine::Vector2 end);

private:
    InputEntity* EndingTouchOf(int fingerId);

    InputContext& inputContext_;
    Platform::Ecs::Group<GameEntity>& swiping_;
    Platform::Ecs::Group<InputEntity>& endingTouches_;
    Platform::Ecs::Group<GameEntity>& swipeEvents_;
    Platform::Ecs::Group<GameEntity>& strayFlags_;
};

} // namespace Vorek::Systems::ReactionSystems::Swipe
