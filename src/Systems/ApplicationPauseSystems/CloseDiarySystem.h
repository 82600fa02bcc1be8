#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

// Found as ::CloseDiarySystem; the inline namespace only keeps its symbols apart
// from the main list's stand-in of the same name until the list takes this one.
inline namespace DiarySystems {

// When the player closes the diary: hides it, ends its reminders until the next
// note, and fires the script-controlled event tagged "closeDiary".
class CloseDiarySystem final : public Vorek::Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CloseDiarySystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace DiarySystems
