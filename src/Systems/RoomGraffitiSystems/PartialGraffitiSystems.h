#pragma once

// The partial-rub inscriptions: their phrases are rubbed one by one (vertical strokes
// only), each shows its progress as its alpha, condition phrases lock in at three
// quarters, the others fade back when left alone (GraffitiPartsRestoration, run by
// the toxic drain every frame).
//
// PartialGraffitiViewSystem (main list, after the story logic): whenever
// PartialGraffitiLogic is set on an entity with Text, writes Text as the pattern
// RawText with each part's placeholder replaced by its HexAlpha; one list of alpha
// texts and one text buffer serve every inscription, so a warm frame allocates
// nothing of its own.
//
// ChangePartialRubbedGraffitiLogicSystem (GraffitiLogicFeature): on any
// PointerMoveEventId, visits every entity with PointerMoveEventId,
// PartialRubGraffitiLogic and PartialGraffitiLogic. The touch (the input entity whose
// StorageTouch is the move's id) must have hit a phrase rectangle
// (PartialViewEventaData naming a part); |vertical finger movement| / dpi inches are
// added to that part, clamped to [0, Max], its restoration delay set to
// Constants::Timers::ToxicGraffitiRestorationTimer and PartialGraffitiLogic
// replaced. A condition part (Id != 0) at 75 % of Max or more locks at Max and joins
// CompletedParts; once every condition part is in, CompletedParts names every part,
// BaalActive is cleared, UITextProgress removed, GraffitiLogicNextStep raised and a
// TutorialGraffitiPointer set to None; PartialGraffitiLogicColliderIndex is replaced
// so the touch rectangles follow. Completed parts ignore further rubbing.

#include "Platform/Ecs/Systems.h"

#include <string>
#include <vector>

class Contexts;
class GameEntity;
class InputContext;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomGraffitiSystems {

class PartialGraffitiViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit PartialGraffitiViewSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    std::vector<std::string> alphas_;
    std::string text_;
};

class ChangePartialRubbedGraffitiLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangePartialRubbedGraffitiLogicSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Rub(GameEntity& entity);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& rubbed_;
};

// The fading back of the parts that are no completion condition (Id 0): a part first
// waits out its TimeBeforeRestoration, then loses Constants::Timers::PartRestoreSpeed
// per second down to 0. Replaces PartialGraffitiLogic when a part was lowered.
class GraffitiPartsRestoration {
public:
    static void Restore(GameEntity& entity, float deltaTime);
};

} // namespace Vorek::Systems::RoomGraffitiSystems
