#pragma once

class GameEntity;

namespace Vorek::Behaviours {

// A part of the camera object that wants the camera entity once it exists.
class IInitializableComponent {
public:
    virtual ~IInitializableComponent() = default;

    virtual void InitializeComponent(GameEntity& entity) = 0;
};

} // namespace Vorek::Behaviours
