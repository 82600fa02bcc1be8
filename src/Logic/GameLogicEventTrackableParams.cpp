/*
 * Decides for each parameter kind which game entity its value is read from. The constructor
 * registers the exceptions first, then walks the enum's name table and joins each kind's component
 * and field index to its exception getter or, failing that, to one that returns the triggered
 * object's own id. Getters deal in ids, not entities.
 */
#include "Logic/GameLogicEventTrackableParams.h"

#include "Contexts/Contexts.h"


namespace Vorek::Logic {

using ReactionConditionsEditor::AllTypeParam;
using ReactionConditionsEditor::ComponentIndexDictionaries;

namespace {

std::uint64_t IdOf(const GameEntity* entity)
{
    // An entity without an UnsavableId counts as missing too.
    return entity != nullptr && entity->hasUnsavableId() ? entity->unsavableId().Value : 0;
}

} // namespace

std::uint64_t SelfTrackableObjectGetter::GetTrackableObjId(std::uint64_t triggerObjId, GameContext&)
{
    return triggerObjId;
}

std::uint64_t VorekTrackableobjectGetter::GetTrackableObjId(std::uint64_t, GameContext& gameContext)
{
    return IdOf(gameContext.vorekStateEntity());
}

std::uint64_t RoomStateObjectGetter::GetTrackableObjId(std::uint64_t, GameContext& gameContext)
{
    return IdOf(gameContext.roomStateEntity());
}

GameLogicEventTrackableParams::GameLogicEventTrackableParams()
{
    TrackableobjectExceptions.emplace(AllTypeParam::Trust, std::make_shared<VorekTrackableobjectGetter>());
    TrackableobjectExceptions.emplace(AllTypeParam::RoomState, std::make_shared<RoomStateObjectGetter>());
    TrackableobjectExceptions.emplace(AllTypeParam::CurrentVorekRoom, std::make_shared<VorekTrackableobjectGetter>());

    // Every parameter kind but None, in ascending order (the name table lists them so).
    for (const auto& [name, param] : Platform::Core::EnumNameTable<AllTypeParam>::entries) {
        if (param == AllTypeParam::None) continue;
        const auto info = ComponentIndexDictionaries::Find(param);
        // Kinds absent from the index dictionaries get no entry, so an entry's position in
        // TrackableParams is not its kind's number.
        if (!info) continue;
        const auto exception = TrackableobjectExceptions.find(param);
        // An exception's getter is shared with the map; any other parameter gets a self getter of
        // its own.
        std::shared_ptr<TrackableObjectGetterBase> getter = exception != TrackableobjectExceptions.end()
                                                                ? exception->second
                                                                : std::make_shared<SelfTrackableObjectGetter>();
        TrackableParams.push_back({info->ComponentIndex, info->FieldIndex, std::move(getter)});
    }
}

} // namespace Vorek::Logic
