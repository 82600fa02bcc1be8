/*
 * Keeps inscriptions made of separately rubbed parts. Rubbing raises the Current value of the part
 * under the finger, restoration lowers it again for parts with Id 0, and the view system turns the
 * values into alphas and rewrites the text. The part data is edited in place, so the code that
 * changes it then replaces PartialGraffitiLogic with itself; that replacement is the signal the
 * view system collects. Finished parts are listed in PartialGraffitiLogicColliderIndex.
 */
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "InputSystem/IInputEventObject.h"
#include "InputSystem/PartialViewEventaData.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/Graffiti/GraffitiPartParseInfo.h"
#include "Tools/ScreenResolution.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vorek::Systems::RoomGraffitiSystems {

PartialGraffitiViewSystem::PartialGraffitiViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PartialGraffitiLogic()))
{
}

bool PartialGraffitiViewSystem::Filter(GameEntity& entity)
{
    return entity.hasPartialGraffitiLogic() && entity.hasText();
}

void PartialGraffitiViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const ::PartialGraffitiLogicComponent& logic = entity->partialGraffitiLogic();
        const std::size_t count = logic.Parts ? logic.Parts->size() : 0;
        // The buffer only grows and is shared by all entities. After one with 5 parts, an entity
        // with 2 fills the first 2 entries, and the span hides the 3 stale ones.
        if (alphas_.size() < count) alphas_.resize(count);
        for (std::size_t i = 0; i < count; ++i) alphas_[i] = Services::Graffiti::HexAlpha(*(*logic.Parts)[i]);
        // Rendering starts from RawText each time, so alphas written into the text earlier do not
        // pile up.
        Services::Graffiti::GraffitiPartsReader::Render(
            logic.RawText, std::span<const std::string>(alphas_.data(), count), text_);
        entity->ReplaceText(text_);
    }
}

ChangePartialRubbedGraffitiLogicSystem::ChangePartialRubbedGraffitiLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PointerMoveEventId())),
      contexts_(contexts),
      rubbed_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::PointerMoveEventId,
                                                           GameComponentsLookup::PartialRubGraffitiLogic,
                                                           GameComponentsLookup::PartialGraffitiLogic})))
{
}

// The collected entities serve only as a wake-up signal; the group decides which ones are rubbed.
bool ChangePartialRubbedGraffitiLogicSystem::Filter(GameEntity&) { return true; }

void ChangePartialRubbedGraffitiLogicSystem::Execute(std::vector<GameEntity*>&)
{
    // Completing a part can trigger a game logic event, so membership is checked again before each
    // entity is handled.
    for (GameEntity* entity : rubbed_.GetEntities())
        if (rubbed_.ContainsEntity(*entity)) Rub(*entity);
}

void ChangePartialRubbedGraffitiLogicSystem::Rub(GameEntity& entity)
{
    InputEntity* touch = ContextsExtensions::GetEntityWithStorageTouch(*contexts_.input, entity.pointerMoveEventId().Value);
    if (touch == nullptr || !touch->hasEventObject() || !touch->eventObject().Value) return;
    // The object under the finger says which part is touched. If its data is of another kind, the
    // cast gives null and the rub is ignored.
    const auto data = std::dynamic_pointer_cast<::InputSystem::PartialViewEventaData>(
        touch->eventObject().Value->ObjectData());
    if (!data) return;
    ::PartialGraffitiLogicComponent& logic = entity.partialGraffitiLogic();
    if (!logic.Parts || data->Index < 0 || static_cast<std::size_t>(data->Index) >= logic.Parts->size()) return;
    // Only vertical movement counts, in inches: 80 pixels at 160 dots per inch add 0.5. A touch
    // without a delta adds 0 but still restarts the restoration delay below.
    const float dy = touch->hasEventDeltaPosition()
                         ? std::fabs(touch->eventDeltaPosition().Value.y) / Tools::ScreenResolution::Dpi()
                         : 0.0f;

    std::shared_ptr<std::vector<int>> completed;
    bool baalActive = true;
    if (entity.hasPartialGraffitiLogicColliderIndex()) {
        completed = entity.partialGraffitiLogicColliderIndex().CompletedParts;
        baalActive = entity.partialGraffitiLogicColliderIndex().BaalActive;
    }
    if (!completed) completed = std::make_shared<std::vector<int>>();
    // A completed part takes no more rubbing, so it cannot be entered in the list twice.
    if (std::find(completed->begin(), completed->end(), data->Index) != completed->end()) return;

    ::GraffitiPartVisionData& part = *(*logic.Parts)[static_cast<std::size_t>(data->Index)];
    part.Current = std::clamp(part.Current + dy, 0.0f, part.Max);
    part.TimeBeforeRestoration = Constants::Timers::ToxicGraffitiRestorationTimer;
    entity.ReplaceComponent(GameComponentsLookup::PartialGraffitiLogic, &logic);

    // Parts with Id 0 never complete here. For the others three quarters is enough: with Max 2,
    // reaching 1.5 completes the part, and Current then jumps to 2.
    if (part.Id == 0 || part.Current < 0.75f * part.Max) return;
    part.Current = part.Max;
    entity.ReplaceComponent(GameComponentsLookup::PartialGraffitiLogic, &entity.partialGraffitiLogic());
    completed->push_back(data->Index);
    const ::PartialGraffitiLogicComponent& current = entity.partialGraffitiLogic();
    const std::size_t conditions = current.CompleteConditionIDS ? current.CompleteConditionIDS->size() : 0;
    // The comparison is by count, so with two condition ids the second completed part finishes the
    // inscription.
    if (conditions == completed->size()) {
        completed->clear();
        // Listing the Index of every part makes the early return above reject further rubbing of
        // them, including the parts with Id 0.
        for (const auto& each : *current.Parts) completed->push_back(each->Index);
        baalActive = false;
        if (entity.hasUITextProgress()) entity.RemoveUITextProgress();
        Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(entity, *contexts_.game, *contexts_.services,
                                                               ::GameLogicEvent::GraffitiLogicNextStep);
        if (entity.hasTutorialGraffitiPointer()) entity.ReplaceTutorialGraffitiPointer(::TutorialGraffitiPointerType::None);
    }
    // Reached only when a part has just been completed; ordinary rubbing leaves this component
    // alone.
    entity.ReplacePartialGraffitiLogicColliderIndex(baalActive, completed);
}

// Lowers the parts with Id 0 back towards 0 once their delay has run out. The delay is used up
// first, and the frame that ends it does not lower the part yet. The caller must pass an entity
// that has PartialGraffitiLogic.
void GraffitiPartsRestoration::Restore(GameEntity& entity, float deltaTime)
{
    ::PartialGraffitiLogicComponent& logic = entity.partialGraffitiLogic();
    if (!logic.Parts) return;
    bool lowered = false;
    for (const auto& part : *logic.Parts) {
        if (part->Id != 0) continue;
        if (part->TimeBeforeRestoration > 0.0f) {
            part->TimeBeforeRestoration -= deltaTime;
            continue;
        }
        if (part->Current > 0.0f) {
            part->Current -= Constants::Timers::PartRestoreSpeed * deltaTime;
            if (part->Current <= 0.0f) part->Current = 0.0f;
            lowered = true;
        }
    }
    // One replacement covers all lowered parts. Frames that only count down a delay skip it, so
    // the text is not rendered again for nothing.
    if (lowered) entity.ReplaceComponent(GameComponentsLookup::PartialGraffitiLogic, &logic);
}

} // namespace Vorek::Systems::RoomGraffitiSystems
