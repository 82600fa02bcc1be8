#pragma once

// The spawn descriptions of inscriptions: records authored in the story that show
// one text, on a place of a room or on the HUD, attach the inscription logic of the
// chosen kind and decorate the new inscription with a few follow-up commands; and the
// batch asset that places a fixed list of texts on fixed places.
//
// In the story's JSON a description is named by its class, as nodes are:
//
//     {"type": "SceneInscriptionLogic",
//      "fields": {"Key": "rub_me", "Point": "bedroom_wall", "LogicType": "SimpleTap",
//                 "HasPointer": true, "PointerType": "Tap",
//                 "additionalActions": [{"type": "SetEntityInteractableCommand",
//                                        "fields": {"isActive": true, "tagId": "rub_me"}}]}}
//
// A HudInscriptionLogic has "Key", "Key25" and "Interactable" in place of "Point".
// Both take "IsMoodInscription", "BadKey", "IsMoodInscriptionRng", "HasEventData",
// "EventData", "Tag", "IsNonInteractable", "HasPointer", "PointerType" (None, Rub,
// Tap), "LogicType" (an InscriptionScriptType name) and "ScriptLogic" (the name of one
// of the story's InscriptionLogics, for the caption only). The follow-up commands of
// "additionalActions" are named by class the same way.

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Graph/GraphAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Contexts;
class ILogicCommand;
class LogicConfigEntity;

namespace Vorek::Configs {

class InscriptionScriptLogic;
class ReactionsLogicConfig;

class InscriptionSpawnLogic : public SerializedAsset {
public:
    virtual ~InscriptionSpawnLogic() = default;

    // SpawnAction, then each of additionalActions appended, in list order, as a
    // vertical command of the returned command. Null, with an error line, when no game
    // entity has the triggered object id.
    LogicConfigEntity* Spawn(Contexts& contexts, std::uint64_t triggeredObjectId, std::uint64_t processDataId,
                             int orderHash, const std::string& batchId) const;
    // The command that shows the text and attaches its logic.
    virtual LogicConfigEntity* SpawnAction(Contexts& contexts, std::uint64_t triggeredObjectId,
                                           std::uint64_t processDataId, int orderHash,
                                           const std::string& batchId) const = 0;

    // The key to show: BadKey for a mood description while Shark is above Love on
    // the character; for a random-mood one a random key of the rooms configuration's
    // list for Love (for Shark while Shark is above Love; no key and an error line
    // when the list is empty or missing); else the default key.
    std::string MoodKey(Contexts& contexts, const std::string& defaultKey) const;
    // Tag when it is not empty, else the key.
    std::string GetTag(const std::string& key) const;
    // The caption the authoring tools show.
    virtual std::string Name() const = 0;

    bool IsMoodInscription = false;
    std::string BadKey;
    std::shared_ptr<const InscriptionScriptLogic> ScriptLogic;
    ::InscriptionScriptType LogicType = ::InscriptionScriptType::None;
    bool IsMoodInscriptionRng = false;
    bool HasEventData = false;
    std::string EventData;
    std::vector<std::shared_ptr<ILogicCommand>> additionalActions;
    std::string Tag;
    bool IsNonInteractable = false;
    bool HasPointer = false;
    ::TutorialGraffitiPointerType PointerType = ::TutorialGraffitiPointerType::None;

protected:
    // The command of both kinds around the action that shows the text: trigger, the
    // process id, the batch, the follow-ups and the logic script. `show` adds the
    // action that shows `key` with the tag; `key25` is empty for none.
    LogicConfigEntity* Build(Contexts& contexts, std::uint64_t triggeredObjectId, std::uint64_t processDataId,
                             int orderHash, const std::string& batchId, const std::string& key,
                             const std::string& key25,
                             const std::function<void(LogicConfigEntity&, const std::string& tag)>& show) const;
    // The script asset's name; empty without one.
    std::string ScriptName() const;
};

// A text on the HUD.
class HudInscriptionLogic final : public InscriptionSpawnLogic {
public:
    LogicConfigEntity* SpawnAction(Contexts& contexts, std::uint64_t triggeredObjectId, std::uint64_t processDataId,
                                   int orderHash, const std::string& batchId) const override;
    std::string Name() const override;

    std::string Key;
    // The 25th-frame text; empty for none.
    std::string Key25;
    bool Interactable = false;
};

// A text on a fixed place of a room: it becomes an inscription request for Point.
class SceneInscriptionLogic final : public InscriptionSpawnLogic {
public:
    LogicConfigEntity* SpawnAction(Contexts& contexts, std::uint64_t triggeredObjectId, std::uint64_t processDataId,
                                   int orderHash, const std::string& batchId) const override;
    std::string Name() const override;

    std::string Key;
    std::string Point;
};

struct SpawnGraffitiAt {
    std::string GraffitiLocalKey;
    std::string PlaceId;
};

// A fixed list of scene texts spawned at once by the batch command.
class GraffitiesBatch : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    // Its name among the story's constants.
    std::string name;
    bool IsInteractable = false;
    // None attaches no inscription logic.
    ::InscriptionScriptType Type = ::InscriptionScriptType::None;
    // Empty for none.
    std::string GroupId;
    bool WithoutTag = false;
    std::vector<SpawnGraffitiAt> GraffitiList;

    // {"IsInteractable": true, "Type": "SimpleTap", "GroupId": "", "WithoutTag": false,
    //  "GraffitiList": [{"GraffitiLocalKey": "key", "PlaceId": "place"}]}; every field may
    // be left out. Faults are Platform::Graph::GraphFormatError naming the field.
    static std::shared_ptr<GraffitiesBatch> Read(const nlohmann::json& fields, const std::string& file);
};

// Reads a description written {"type": <class>, "fields": {...}}; `story` resolves
// ScriptLogic (none: every name is refused). Faults are
// Platform::Graph::GraphFormatError naming the field.
std::shared_ptr<InscriptionSpawnLogic> ReadInscriptionSpawnLogic(const nlohmann::json& record, const std::string& file,
                                                                 const ReactionsLogicConfig* story);
// Reads one follow-up command written {"type": <class>, "fields": {...}}: the six
// inscription commands by their class names, and the story commands that are kept in
// assets too, with their fields by member name: SetCameraBlockerAction
// ("blockDirection": a list of direction names), SetSessionEndedMarkerAction
// ("isRemoveAction"), SpawnRoomStateEventTrigger ("room", "eventData") and
// PlaySoundEventAction ("path").
std::shared_ptr<ILogicCommand> ReadInscriptionCommand(const nlohmann::json& record, const std::string& file,
                                                      const ReactionsLogicConfig* story);

} // namespace Vorek::Configs
