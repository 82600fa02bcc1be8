#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

class Contexts;

namespace Vorek::Animations::Sequences {

// While a tutorial pointer is bound to Vorek's head (TutorialPointer with
// BindToVorekHead), both clips are tinted grey and the pointer follows the head
// clip's position and rotation, shown only while Vorek's room is the room shown.
// Every tint or placement change of a clip, this system's own included, brings it
// back the next frame. The grey stays on a live clip after the pointer goes.
class BindTutorialPointerToHeadSequence final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    static constexpr Platform::Engine::Color tutorVorekColor{0.3529412f, 0.3529412f, 0.3529412f, 1.0f};

    explicit BindTutorialPointerToHeadSequence(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Handle(GameEntity& entity, const std::vector<GameEntity*>& pointers);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& headPointers_;
};

} // namespace Vorek::Animations::Sequences
