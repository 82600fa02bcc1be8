/*
 * Turns authored spawn descriptions into logic commands, and reads those descriptions, their
 * follow-up commands and the batch asset from JSON. On a spawn, SpawnAction of the concrete class
 * settles the key through MoodKey and passes Build a callback that adds the action showing the
 * text; Build adds the rest, and Spawn appends additionalActions last. The parts of one spawn are
 * tied together by the tag, which is worked out once from the key. On reading, TypeAndFields
 * splits a record, the fields are taken by name, and RefuseUnread closes the read. ReadCommandList
 * and ReadInscriptionCommand call each other, so command lists can nest.
 */
#include "Configs/Logic/InscriptionSpawnLogic.h"

#include "Components/EnumNames.h"
#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/Actions/Camera/SetCameraBlockerAction.h"
#include "Logic/Actions/Graffiti/InscriptionCommands.h"
#include "Logic/Actions/Sounds/SoundActions.h"
#include "Logic/Actions/UI/UICommands.h"
#include "Logic/Actions/UI/UIWidgetCommands.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/NodeFieldReaders.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::Configs {

using Logic::ReactionsLogicExtentions;
namespace Commands = Logic::Actions::Graffiti;

namespace {

// Shark above Love, both present on the character.
bool BadMood(Contexts& contexts)
{
    // The comparison is strict: Shark 3 against Love 3 is not a bad mood, Shark 4 against Love 3
    // is. A missing character or a missing value also counts as not bad.
    GameEntity* vorek = contexts.game->vorekStateEntity();
    return vorek != nullptr && vorek->hasLove() && vorek->hasShark() && vorek->shark().Value > vorek->love().Value;
}

} // namespace

// ----- descriptions -----

LogicConfigEntity* InscriptionSpawnLogic::Spawn(Contexts& contexts, std::uint64_t triggeredObjectId,
                                                std::uint64_t processDataId, int orderHash,
                                                const std::string& batchId) const
{
    // The follow-ups that Build adds are already on the command at this point, so the authored
    // ones below come after them. Null entries are skipped, and the description's own action
    // objects are passed on, not clones.
    LogicConfigEntity* command = SpawnAction(contexts, triggeredObjectId, processDataId, orderHash, batchId);
    if (command == nullptr) return nullptr;
    for (const auto& action : additionalActions)
        if (action) ReactionsLogicExtentions::AddVerticalLogicCommand(*command, action);
    return command;
}

std::string InscriptionSpawnLogic::MoodKey(Contexts& contexts, const std::string& defaultKey) const
{
    // The random flag outranks the plain mood flag: with both set, BadKey is ignored and the key
    // is drawn below. With only IsMoodInscription set, Shark 5 against Love 2 gives BadKey, and
    // Shark 2 against Love 5 falls through to defaultKey on the next line.
    if (IsMoodInscription && !IsMoodInscriptionRng && BadMood(contexts)) return BadKey;
    if (!IsMoodInscriptionRng) return defaultKey;
    const RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
    const char* component = BadMood(contexts) ? "SharkComponent" : "LoveComponent";
    // A missing rooms configuration and an empty draw both end as an empty key, so one check
    // covers the two. That empty key is returned after the error line; defaultKey does not stand
    // in for it.
    const std::string key = rooms != nullptr ? rooms->GetRngInscriptionByComponent(component) : std::string();
    if (key.empty())
        Platform::Engine::Debug::LogError(std::string("No mood inscription to draw for ") + component);
    return key;
}

std::string InscriptionSpawnLogic::GetTag(const std::string& key) const { return Tag.empty() ? key : Tag; }

std::string InscriptionSpawnLogic::ScriptName() const { return ScriptLogic ? ScriptLogic->name : std::string(); }

LogicConfigEntity* InscriptionSpawnLogic::Build(
    Contexts& contexts, std::uint64_t triggeredObjectId, std::uint64_t processDataId, int orderHash,
    const std::string& batchId, const std::string& key, const std::string& key25,
    const std::function<void(LogicConfigEntity&, const std::string& tag)>& show) const
{
    // The trigger is looked up before anything is created, so an unknown id leaves no half-built
    // command behind.
    GameEntity* trigger = ::ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, triggeredObjectId);
    if (trigger == nullptr) {
        Platform::Engine::Debug::LogError("No entity " + std::to_string(triggeredObjectId) +
                                          " to spawn the inscription " + key + " for");
        return nullptr;
    }
    // The follow-ups and the logic script below find the inscription by this tag, and show
    // receives the same one. With Tag empty and the key "rub_me" the tag is "rub_me"; with a mood
    // description it follows the key actually chosen, not the authored default.
    const std::string tag = GetTag(key);
    LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, *trigger, orderHash);
    // The action that shows the text goes on the command itself, ahead of the follow-ups, which
    // are appended to it as vertical commands.
    show(command, tag);
    command.AddActionsExecutionProcessDataId(processDataId);
    command.AddGraffitiBatchInfo(batchId);
    // The flag decides, not the text: an empty EventData is still sent when HasEventData is set.
    if (HasEventData)
        ReactionsLogicExtentions::AddVerticalLogicCommand(command,
                                                          std::make_shared<Commands::SetEventDataToEntity>(tag, EventData));
    // The shown key goes along as the original one, so for a mood description it is the key
    // MoodKey chose.
    if (!key25.empty())
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<Commands::SetKey25ToEntityAction>(tag, key25, key));
    // The false is the new interactable state. Without the flag no command is added, and the state
    // is left to the action that shows the text.
    if (IsNonInteractable)
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<Commands::SetEntityInteractableCommand>(false, tag));

    // The logic is picked by LogicType from the rooms configuration; ScriptLogic plays no part
    // here and only feeds the caption. The runtime is the shared one, so its modifiers must not be
    // changed through this pointer. It stays null when there is no configuration, no logic for the
    // type, or the asset cannot give a runtime, and the script action below is added in each of
    // these cases.
    std::shared_ptr<::EntityScriptLogicRuntime> runtime;
    if (const RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services))
        if (InscriptionScriptLogic* logic = rooms->GetInscriptionType(LogicType))
            runtime = logic->SharedScriptLogicRuntime();
    ::ActionTargetInfo target;
    target.TargetType = ::ActionTargetType::TagId;
    target.Tag = tag;
    command.AddSetEntityLogicScriptAction(
        runtime, target, Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object),
        Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::Default));

    // The pointer command is not appended directly: it travels as the single entry of a list
    // inside AddInscriptionInitializeActions, and both carry the same tag. The list comes from the
    // shared pool of command lists.
    if (HasPointer) {
        auto list = ReactionsLogicExtentions::VerticalCommandListPool().Spawn();
        list->push_back(std::make_shared<Commands::SetHudTutorPointer>(tag, PointerType));
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<Commands::AddInscriptionInitializeActions>(list, tag));
    }
    return &command;
}

LogicConfigEntity* HudInscriptionLogic::SpawnAction(Contexts& contexts, std::uint64_t triggeredObjectId,
                                                    std::uint64_t processDataId, int orderHash,
                                                    const std::string& batchId) const
{
    const std::string key = MoodKey(contexts, Key);
    // The callback captures the local key by reference, which holds because Build calls it before
    // returning and does not keep it. Key25 is passed as authored whichever key the mood selects.
    return Build(contexts, triggeredObjectId, processDataId, orderHash, batchId, key, Key25,
                 [&](LogicConfigEntity& command, const std::string& tag) {
                     command.AddShowHudTextAction(key, Interactable, tag, std::string());
                 });
}

std::string HudInscriptionLogic::Name() const
{
    // A key's caption is what the authoring tools show of its text: nothing here.
    const std::string caption;
    // The random flag is tested first, in the same order of precedence as in MoodKey. With the
    // empty caption, a mood description whose script asset is named "Tap" reads "Hud: good:bad: ;
    // Tap".
    if (IsMoodInscriptionRng) return "Hud mood rng " + ScriptName();
    if (IsMoodInscription) return "Hud: good:" + caption + "bad: " + caption + "; " + ScriptName();
    return "Hud: " + caption + "; " + ScriptName();
}

LogicConfigEntity* SceneInscriptionLogic::SpawnAction(Contexts& contexts, std::uint64_t triggeredObjectId,
                                                      std::uint64_t processDataId, int orderHash,
                                                      const std::string& batchId) const
{
    const std::string key = MoodKey(contexts, Key);
    // The empty string stands for key25, so Build skips that follow-up for scene texts.
    return Build(contexts, triggeredObjectId, processDataId, orderHash, batchId, key, std::string(),
                 [&](LogicConfigEntity& command, const std::string& tag) {
                     command.AddSpawnGraffitiTextAction(key, std::string(), Point, tag, std::string());
                 });
}

std::string SceneInscriptionLogic::Name() const
{
    const std::string caption;
    // A random description is told apart by its place, as its text is not known before the draw;
    // the script name is left out here, unlike in the HUD caption.
    if (IsMoodInscriptionRng) return "Scene mood rng at: " + Point;
    if (IsMoodInscription) return "scene: good:" + caption + "bad: " + caption + "; " + ScriptName();
    return "scene: " + caption + "; " + ScriptName();
}

// ----- reading -----

namespace {

using Platform::Graph::GraphFormatError;
using Platform::Graph::NodeFields;
using Json = nlohmann::json;

// The record's class and its fields; an absent "fields" is an empty object.
std::pair<std::string, const Json*> TypeAndFields(const Json& record, const std::string& file, const char* what)
{
    // Static because its address is returned below; a local object would be gone by the time the
    // caller reads its fields.
    static const Json none = Json::object();
    if (!record.is_object() || !record.contains("type") || !record["type"].is_string())
        throw GraphFormatError(file, {}, "type", std::string("a ") + what + " is {\"type\": ..., \"fields\": {...}}");
    // Only the two known entries pass, so a misspelt "feilds" is reported by name and not taken
    // for a record without fields.
    for (const auto& [key, value] : record.items())
        if (key != "type" && key != "fields") throw GraphFormatError(file, {}, key, "unknown entry");
    const auto fields = record.find("fields");
    if (fields != record.end() && !fields->is_object()) throw GraphFormatError(file, {}, "fields", "must be an object");
    // The pointer leads into the caller's record (or to the static object above), so the record
    // must outlive every use of it.
    return {record["type"].get<std::string>(), fields == record.end() ? &none : &*fields};
}

// A list that is left out gives no commands and is no error. Any other value must be an array, and
// one bad command fails the whole list.
std::vector<std::shared_ptr<ILogicCommand>> ReadCommandList(NodeFields& fields, const char* name,
                                                            const std::string& file, const ReactionsLogicConfig* story)
{
    std::vector<std::shared_ptr<ILogicCommand>> commands;
    const Json* list = fields.Raw(name);
    if (list == nullptr) return commands;
    if (!list->is_array()) fields.Fail(name, "must be a list of commands");
    for (std::size_t index = 0; index < list->size(); ++index) {
        try {
            commands.push_back(ReadInscriptionCommand((*list)[index], file, story));
        } catch (const GraphFormatError& error) {
            // The fault is raised again against the list's own field, with the zero-based position
            // in front: an unknown class "Foo" in second place reads "command 1: type: unknown
            // command "Foo"". Lists inside lists add one such prefix per level.
            fields.Fail(name, "command " + std::to_string(index) + ": " + error.field() + ": " + error.message());
        }
    }
    return commands;
}

// Reads the fields both kinds of description share. It must run before the caller's RefuseUnread,
// which would otherwise refuse these fields as unknown.
void ReadCommon(NodeFields& fields, InscriptionSpawnLogic& logic, const std::string& file,
                const ReactionsLogicConfig* story)
{
    logic.IsMoodInscription = fields.Bool("IsMoodInscription");
    logic.BadKey = fields.String("BadKey");
    logic.IsMoodInscriptionRng = fields.Bool("IsMoodInscriptionRng");
    logic.HasEventData = fields.Bool("HasEventData");
    logic.EventData = fields.String("EventData");
    logic.Tag = fields.String("Tag");
    logic.IsNonInteractable = fields.Bool("IsNonInteractable");
    logic.HasPointer = fields.Bool("HasPointer");
    logic.PointerType = fields.Enum("PointerType", ::TutorialGraffitiPointerType::None);
    logic.LogicType = fields.Enum("LogicType", ::InscriptionScriptType::None);
    const std::string script = fields.String("ScriptLogic");
    // An empty name is allowed and leaves ScriptLogic null, which ScriptName turns into an empty
    // string. Any other name needs a story that holds it; the null test comes first so that
    // reading without a story ends in the same error.
    if (!script.empty()) {
        if (story == nullptr || !story->InscriptionLogics.contains(script))
            fields.Fail("ScriptLogic", "no inscription logic of the story is named \"" + script + "\"");
        logic.ScriptLogic = story->InscriptionLogics.find(script)->second;
    }
    logic.additionalActions = ReadCommandList(fields, "additionalActions", file, story);
}

} // namespace

// The class named by the record decides which fields are asked for, and a name other than the two
// known ones is an error. The result is handed back only after every field has been read and
// checked.
std::shared_ptr<InscriptionSpawnLogic> ReadInscriptionSpawnLogic(const Json& record, const std::string& file,
                                                                 const ReactionsLogicConfig* story)
{
    const auto [type, json] = TypeAndFields(record, file, "spawn description");
    NodeFields fields(*json, file, {});
    std::shared_ptr<InscriptionSpawnLogic> made;
    if (type == "HudInscriptionLogic") {
        auto hud = std::make_shared<HudInscriptionLogic>();
        hud->Key = fields.String("Key");
        hud->Key25 = fields.String("Key25");
        hud->Interactable = fields.Bool("Interactable");
        made = hud;
    } else if (type == "SceneInscriptionLogic") {
        auto scene = std::make_shared<SceneInscriptionLogic>();
        scene->Key = fields.String("Key");
        scene->Point = fields.String("Point");
        made = scene;
    } else {
        throw GraphFormatError(file, {}, "type", "unknown spawn description \"" + type + "\"");
    }
    ReadCommon(fields, *made, file, story);
    // This has to follow all reads, because it refuses whatever was not asked for: a "Point" in a
    // HudInscriptionLogic is an error, not a silently dropped value. A new field must be read
    // above this line.
    fields.RefuseUnread();
    return made;
}

// Each branch asks for its fields under the command's own names, which differ between commands:
// the tag is "tagId" for SetEventDataToEntity, "tag" for SetKey25ToEntityAction and "targetTag"
// for AddInscriptionInitializeActions. A new command needs a branch here that reads all of its
// fields.
std::shared_ptr<ILogicCommand> ReadInscriptionCommand(const Json& record, const std::string& file,
                                                      const ReactionsLogicConfig* story)
{
    const auto [type, json] = TypeAndFields(record, file, "command");
    NodeFields fields(*json, file, {});
    std::shared_ptr<ILogicCommand> made;
    if (type == "SetEventDataToEntity")
        made = std::make_shared<Commands::SetEventDataToEntity>(fields.String("tagId"), fields.String("eventData"));
    else if (type == "SetKey25ToEntityAction")
        made = std::make_shared<Commands::SetKey25ToEntityAction>(fields.String("tag"), fields.String("key25"),
                                                                  fields.String("keyOriginal"));
    else if (type == "SetEntityInteractableCommand")
        made = std::make_shared<Commands::SetEntityInteractableCommand>(fields.Bool("isActive"), fields.String("tagId"));
    else if (type == "SetHudTutorPointer")
        made = std::make_shared<Commands::SetHudTutorPointer>(
            fields.String("tagId"), fields.Enum("type", ::TutorialGraffitiPointerType::None));
    else if (type == "SetSceneTutorPointer")
        made = std::make_shared<Commands::SetSceneTutorPointer>(
            fields.String("tagId"), fields.Enum("type", ::TutorialGraffitiPointerType::None));
    else if (type == "AddInscriptionInitializeActions") {
        // The nested list goes back through this same function, so it accepts every command known
        // here, including another AddInscriptionInitializeActions.
        auto list = std::make_shared<Commands::AddInscriptionInitializeActions::Commands>(
            ReadCommandList(fields, "commands", file, story));
        made = std::make_shared<Commands::AddInscriptionInitializeActions>(list, fields.String("targetTag"));
    } else if (type == "SetCameraBlockerAction")
        made = std::make_shared<::SetCameraBlockerAction>(std::make_shared<const std::vector<::SwitchDirection>>(
            ReactionConditionsEditor::ReadEnumList<::SwitchDirection>(fields, "blockDirection")));
    else if (type == "SetSessionEndedMarkerAction")
        made = std::make_shared<ReactionConditionsEditor::SetSessionEndedMarkerAction>(fields.Bool("isRemoveAction"));
    else if (type == "SpawnRoomStateEventTrigger")
        made = std::make_shared<ReactionConditionsEditor::SpawnRoomStateEventTrigger>(fields.String("room"),
                                                                                      fields.String("eventData"));
    else if (type == "PlaySoundEventAction")
        made = std::make_shared<ReactionConditionsEditor::Sounds::PlaySoundEventAction>(fields.String("path"));
    else
        throw GraphFormatError(file, {}, "type", "unknown command \"" + type + "\"");
    // Reached by every branch that made a command, so an entry belonging to another command is
    // refused here.
    fields.RefuseUnread();
    return made;
}

// Takes the fields object itself, without the "type" and "fields" wrapper that the two readers
// above expect.
std::shared_ptr<GraffitiesBatch> GraffitiesBatch::Read(const Json& json, const std::string& file)
{
    NodeFields fields(json, file, {});
    auto batch = std::make_shared<GraffitiesBatch>();
    batch->IsInteractable = fields.Bool("IsInteractable");
    batch->Type = fields.Enum("Type", ::InscriptionScriptType::None);
    batch->GroupId = fields.String("GroupId");
    batch->WithoutTag = fields.Bool("WithoutTag");
    // A missing list leaves GraffitiList empty. Items keep their order, and repeated keys or
    // places are kept as they are.
    if (const Json* list = fields.Raw("GraffitiList")) {
        if (!list->is_array()) fields.Fail("GraffitiList", "must be a list of {\"GraffitiLocalKey\", \"PlaceId\"}");
        for (std::size_t index = 0; index < list->size(); ++index) {
            const Json& item = (*list)[index];
            const std::string where = "item " + std::to_string(index) + ": ";
            if (!item.is_object()) fields.Fail("GraffitiList", where + "expected an object");
            SpawnGraffitiAt spawn;
            // Items are checked by hand here, with the position in each message. Neither entry is
            // required: {"PlaceId": "wall"} is accepted and leaves GraffitiLocalKey empty. A third
            // entry, or a value that is not a string, fails the whole batch.
            for (const auto& [key, value] : item.items()) {
                if (key != "GraffitiLocalKey" && key != "PlaceId")
                    fields.Fail("GraffitiList", where + "unknown entry \"" + key + "\"");
                if (!value.is_string()) fields.Fail("GraffitiList", where + "\"" + key + "\" must be a text");
                (key == "GraffitiLocalKey" ? spawn.GraffitiLocalKey : spawn.PlaceId) = value.get<std::string>();
            }
            batch->GraffitiList.push_back(std::move(spawn));
        }
    }
    fields.RefuseUnread();
    return batch;
}

} // namespace Vorek::Configs
