#pragma once

#include <cstdint>

class GameContext;
class GameEntity;

namespace Vorek::EcsExtentions {

class GameContextScreenExtentions {
public:
    // The screen-to-world plane entity with UnsavableId `planeId`: flagged
    // IsScreenToWorldPlane and holding Position and Rotation. Null in every other case.
    static GameEntity* GetScreenToWorldPlane(GameContext& context, std::uint64_t planeId);
};

} // namespace Vorek::EcsExtentions
