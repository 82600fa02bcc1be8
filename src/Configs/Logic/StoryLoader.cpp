/*
 * Turns a story folder, a JSON manifest and the graph files it lists, into one
 * ReactionsLogicConfig, or into null when a problem was found. Faults go into a shared StoryReport
 * and the reading carries on with the next entry, so that one load shows an author as many of them
 * as it can. The order is fixed by what each step needs: constants first, then configurations,
 * then the graphs whose node fields are read against both, then the checks over all graphs, and
 * last the inscription logics, which name prepared scripts. Only the count of problems decides at
 * the end whether the config is handed out, so a half-filled config exists in between but does not
 * leave. A wrapper at the end turns a refused story into a thrown ContentError.
 */
#include "Configs/Logic/StoryLoader.h"

#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/IntervalPauseConfig.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/VorekFastSlowReactionsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/ContentError.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/StoryChecks.h"
#include "Configs/Logic/StoryJson.h"
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"
#include "Configs/Views/VideoBehaviourConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Views/Video/VideoBehaviour.h"

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <system_error>

namespace Vorek::Configs {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Platform::Graph::GraphFormatError;
using Platform::Graph::Node;
using Platform::Graph::NodeFields;
using StoryChecks::LoadedGraph;
using StoryChecks::ReactionEntry;

// Registering a name a second time replaces the earlier factory without a word.
void ScriptableObjectLogicConfigTypes::Register(std::string typeName, Factory factory)
{
    factories_.insert_or_assign(std::move(typeName), std::move(factory));
}

// Gives null for an unknown name. The pointer leads into the map itself, so it must not be kept
// across changes to the table; the table of StoryConfigTypes is const once built.
const ScriptableObjectLogicConfigTypes::Factory* ScriptableObjectLogicConfigTypes::Find(std::string_view typeName) const
{
    const auto found = factories_.find(std::string(typeName));
    return found == factories_.end() ? nullptr : &found->second;
}

namespace {

const std::string ManifestName(StoryLoader::ManifestFile);

// The node and the field that a path into a story file lies in: below "nodes[i]", the
// node of that entry when its UID was read, and the field from there on ("fields."
// left out); else no node and the whole path.
std::pair<std::string, std::string> NodeAndField(const Json& document, const StoryJson::Path& path)
{
    // With uid "a1" at entry 3, the path nodes[3].fields.Tag gives {"a1", "Tag"} and nodes[3].type
    // gives {"a1", "type"}. If that entry has no usable uid, the first one gives {"",
    // "nodes[3].fields.Tag"}.
    if (path.size() >= 2 && !path[0].isIndex && path[0].key == "nodes" && path[1].isIndex && document.is_object()) {
        const auto nodes = document.find("nodes");
        // The document may be cut off where the reading stopped, so the path can name an entry
        // that was not stored. The index is checked against what is really there.
        const Json* entry = nodes != document.end() && nodes->is_array() && path[1].index < nodes->size()
                                ? &(*nodes)[path[1].index]
                                : nullptr;
        // When there is no entry to search, the iterator is only a placeholder from another
        // container. The condition below tests the entry again before it compares iterators, since
        // comparing those of two different JSON values is an error.
        const auto uid = entry != nullptr && entry->is_object() ? entry->find("uid") : document.end();
        if (entry != nullptr && entry->is_object() && uid != entry->end() && uid->is_string() &&
            !uid->get_ref<const std::string&>().empty()) {
            // More than three steps are asked for, so that something is left after "fields" is
            // dropped. A fault on "fields" itself (nodes[3].fields, three steps) is shown as
            // "fields" and not as an empty text.
            const bool inFields = path.size() > 3 && !path[2].isIndex && path[2].key == "fields";
            return {uid->get<std::string>(), StoryJson::PathText(path, inFields ? 3 : 2)};
        }
    }
    return {{}, StoryJson::PathText(path)};
}

// The reading of one story: the problems found so far and the file being read.
class Reading {
public:
    explicit Reading(StoryReport& report) : report_(report) {}

    void Problem(const std::string& file, std::string message, std::string node = {}, std::string port = {},
                 std::string field = {})
    {
        report_.Add({file, std::move(node), std::move(port), std::move(field), std::move(message)});
    }
    void Problem(const GraphFormatError& error, const std::string& file)
    {
        // A file named by the error wins over the one passed in; `file` only fills the gap for
        // errors raised without one.
        report_.Add({error.file().empty() ? file : error.file(), error.node(), {}, error.field(), error.message()});
    }

    // The parsed object of `path`, or none (with its problems) when it is missing or
    // broken. `listedAt` is the manifest's field that names a graph file ("Graphs[2]"),
    // where a file that is missing or cannot be read is reported; empty for the manifest.
    std::optional<Json> ReadObject(const fs::path& path, const std::string& shownName, const std::string& listedAt = {})
    {
        // Where the problem is shown depends on who can mend it: an unreadable graph file is put
        // down to the manifest's entry that lists it, the manifest to itself.
        const auto unread = [&](const std::string& what) {
            if (listedAt.empty()) Problem(shownName, "the file " + what);
            else Problem(ManifestName, "the graph file " + shownName + " " + what, {}, {}, listedAt);
        };
        std::error_code error;
        // A folder of that name counts as missing too. The error code overload keeps a failing
        // file system call from throwing.
        if (!fs::is_regular_file(path, error)) {
            unread("is missing");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            unread("cannot be read");
            return std::nullopt;
        }
        std::string text;
        const auto size = fs::file_size(path, error);
        if (!error) {
            // The buffer takes the size the file system gives and is then cut to the bytes that
            // arrived, so a file that shrank in between leaves no zero bytes at the end of the
            // text.
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
        // Only a failed size query or bad() counts as unreadable. Reaching the end early sets
        // other flags of the stream and is let through to the parser, which judges the shorter
        // text.
        if (error || in.bad()) {
            unread("cannot be read");
            return std::nullopt;
        }
        StoryJson::Parsed parsed = StoryJson::Parse(text);
        for (StoryJson::Fault& fault : parsed.faults) {
            // The node is looked up in the document as far as it was read, so this must happen
            // while parsed.document is still in place, before the move at the end.
            auto [node, field] = NodeAndField(parsed.document, fault.path);
            report_.Add({shownName, std::move(node), {}, std::move(field), std::move(fault.message), fault.line,
                         fault.column});
        }
        // A single fault refuses the file, a repeated key included, although the document may then
        // be complete.
        if (!parsed.faults.empty()) return std::nullopt;
        if (!parsed.document.is_object()) {
            Problem(shownName, "must hold a JSON object");
            return std::nullopt;
        }
        // The move is needed because a member of a local is not moved on return by itself; without
        // it the whole document would be copied.
        return std::move(parsed.document);
    }

private:
    StoryReport& report_;
};

// Reports each key outside `known`, not just the first, and returns false when there was one.
// `where` comes without a trailing dot, which is added here; an empty `where` stands for the top
// level and leaves the bare key.
bool RefuseUnknown(Reading& reading, const std::string& file, const Json& object,
                   std::initializer_list<std::string_view> known, const std::string& where, const std::string& node = {})
{
    bool clean = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
        reading.Problem(file, "unknown field", node, {}, where.empty() ? it.key() : where + "." + it.key());
        clean = false;
    }
    return clean;
}

// Here `where` is a ready prefix with its dot: "reactions[2]." and "nodes" give
// "reactions[2].nodes", while the manifest passes an empty one and gets "Graphs".
std::optional<std::vector<std::string>> TextList(Reading& reading, const std::string& file, const Json& object,
                                                 const char* key, const std::string& where)
{
    const auto found = object.find(key);
    // A missing or null list gives no value, which callers can tell from a list that is there but
    // empty. A malformed list is reported and comes back empty, so the caller goes on as if the
    // author had written one.
    if (found == object.end() || found->is_null()) return std::nullopt;
    std::vector<std::string> out;
    bool good = found->is_array();
    if (good)
        for (const Json& item : *found) {
            if (!item.is_string()) {
                good = false;
                break;
            }
            out.push_back(item.get<std::string>());
        }
    if (!good) {
        reading.Problem(file, "must be a list of texts", {}, {}, where + key);
        return std::vector<std::string>{};
    }
    return out;
}

template <class Constant>
std::shared_ptr<Platform::Graph::GraphAsset> ReadValueConstant(NodeFields& fields)
{
    auto constant = std::make_shared<Constant>();
    using T = typename Constant::ValueType;
    // The kind of reading follows the constant's ValueType. Texts fall back to the constant's own
    // default, and each type that is neither std::string nor float is read as an int, so a new
    // kind of value needs its own branch here.
    if constexpr (std::is_same_v<T, std::string>)
        constant->value = fields.String("value", constant->value);
    else if constexpr (std::is_same_v<T, float>)
        constant->value = fields.Float("value");
    else
        constant->value = fields.Int("value");
    return constant;
}

template <class Constant>
std::shared_ptr<Platform::Graph::GraphAsset> ReadFixedTag(NodeFields& fields)
{
    auto constant = std::make_shared<Constant>();
    constant->value = fields.String("value", constant->value);
    // Must come after the value is set, so that the validation sees the authored text and not the
    // default.
    constant->OnValidate();
    return constant;
}

std::shared_ptr<Platform::Graph::GraphAsset> ReadColor(NodeFields& fields)
{
    auto constant = std::make_shared<EditorConstants::ColorSOValue>();
    const Json* color = fields.Raw("value");
    // No "value" keeps the default colour of the type. A value that is there must be complete:
    // four numbers, where whole ones such as [1, 0, 0, 1] count as well.
    if (color == nullptr) return constant;
    // The lines below index the list without another test, so they rely on Fail not returning. The
    // same holds for the other calls of Fail in these readers.
    if (!color->is_array() || color->size() != 4) fields.Fail("value", "a colour is [r, g, b, a]");
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*color)[i].is_number()) fields.Fail("value", "a colour is [r, g, b, a]");
        channels[i] = (*color)[i].get<float>();
    }
    constant->color = {channels[0], channels[1], channels[2], channels[3]};
    return constant;
}

// A constant whose "value" is an object of its own fields, read by `read`; a fault
// names its field under "value".
template <class Read>
std::shared_ptr<Platform::Graph::GraphAsset> ReadRecordConstant(NodeFields& fields, const char* shape, Read read)
{
    // A missing value is read as an empty object, so that `read` itself decides which fields may
    // be left out. It is static because it is passed on by reference.
    static const Json none = Json::object();
    const Json* value = fields.Raw("value");
    if (value != nullptr && !value->is_object()) fields.Fail("value", shape);
    try {
        return read(value != nullptr ? *value : none);
    } catch (const GraphFormatError& error) {
        // Raised again through `fields` to put "value." in front. ReadConstants then adds its own
        // prefix, so a fault in the field Tags of a constant Wall is shown at
        // "Constants.Wall.value.Tags".
        fields.Fail(std::string("value.").append(error.field()), error.message());
    }
}

// The constant kinds a manifest may name.
std::shared_ptr<Platform::Graph::GraphAsset> ReadConstant(std::string_view type, NodeFields& fields)
{
    using namespace EditorConstants;
    // A type that matches no branch ends in null, which ReadConstants reports as unknown.
    // VideoBehaviourConfig is not among the branches, because ReadConstants sends it to its own
    // reader, which needs the view templates.
    if (type == "StringSOValue") return ReadValueConstant<StringSOValue>(fields);
    if (type == "TagConstant") return ReadValueConstant<TagConstant>(fields);
    if (type == "PlotLogicConditionParam") return ReadValueConstant<PlotLogicConditionParam>(fields);
    if (type == "TimerValueConstant") return ReadValueConstant<TimerValueConstant>(fields);
    if (type == "IntervalPauseInscriptionsCount") return ReadValueConstant<IntervalPauseInscriptionsCount>(fields);
    if (type == "IntervalPauseExistTime") return ReadValueConstant<IntervalPauseExistTime>(fields);
    if (type == "IntervalPauseInscriptionsPool") {
        auto pool = std::make_shared<IntervalPauseInscriptionsPool>();
        pool->Tags = fields.StringList("value");
        return pool;
    }
    if (type == "VorekEntityTagEditorConstant") return ReadFixedTag<VorekEntityTagEditorConstant>(fields);
    if (type == "RoomStateTagEditorConstant") return ReadFixedTag<RoomStateTagEditorConstant>(fields);
    if (type == "ColorSOValue") return ReadColor(fields);
    if (type == "BlackholeThingsSpawnerSettings") return BlackholeThingsSpawnerSettings::Read(fields);
    if (type == "GraffitiesBatch")
        return ReadRecordConstant(fields, "a graffiti batch is an object of its fields",
                                  [&](const Json& value) { return GraffitiesBatch::Read(value, fields.file()); });
    return nullptr;
}

// A video view template by name: the asset the play-video action plays.
std::shared_ptr<Platform::Graph::GraphAsset> ReadVideoBehaviourConfig(NodeFields& fields,
                                                                      const ViewTemplates* viewTemplates)
{
    const std::string name = fields.String("value", "");
    if (name.empty()) fields.Fail("value", "must name a video view template");
    // Without a template table each name counts as not registered, so a story with a video
    // constant cannot be loaded without view templates.
    std::shared_ptr<::IPoolObject> found = viewTemplates != nullptr ? viewTemplates->Find(name) : nullptr;
    if (!found) fields.Fail("value", "names the view template '" + name + "', which is not registered");
    auto* const video = dynamic_cast<::VideoBehaviour*>(found.get());
    if (video == nullptr) fields.Fail("value", "names the view template '" + name + "', which is not a video view");
    auto config = std::make_shared<Views::VideoBehaviourConfig>();
    // The new pointer shares ownership with the pool object but points at its VideoBehaviour part.
    // `video` was taken before `found` is moved from, and stays valid because the object itself
    // does not move.
    config->Behaviour = std::shared_ptr<::VideoBehaviour>(std::move(found), video);
    return config;
}

void ReadConstants(Reading& reading, const Json& manifest, ReactionsLogicConfig& config,
                   const ViewTemplates* viewTemplates)
{
    const auto constants = manifest.find("Constants");
    if (constants == manifest.end() || constants->is_null()) return;
    if (!constants->is_object()) {
        reading.Problem(ManifestName, "must map names to constants", {}, {}, "Constants");
        return;
    }
    // The JSON object keeps its keys sorted, so constants are read, and their problems reported,
    // in the order of their names and not in that of the file.
    for (auto it = constants->begin(); it != constants->end(); ++it) {
        const std::string where = "Constants." + it.key();
        const Json& entry = it.value();
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            reading.Problem(ManifestName, "a constant is {\"type\": ..., \"value\": ...}", {}, {}, where);
            continue;
        }
        // This check stands in for the RefuseUnread that the other readers call: the fields below
        // cover the whole entry, "type" included, which the constant's reader does not ask for.
        if (!RefuseUnknown(reading, ManifestName, entry, {"type", "value"}, where)) continue;
        const std::string type = entry["type"].get<std::string>();
        try {
            // Built over the entry and not over its "value", since the readers ask for the key
            // "value" by name.
            NodeFields fields(entry, {}, {});
            std::shared_ptr<Platform::Graph::GraphAsset> constant =
                type == "VideoBehaviourConfig" ? ReadVideoBehaviourConfig(fields, viewTemplates)
                                               : ReadConstant(type, fields);
            if (!constant) {
                reading.Problem(ManifestName, "unknown constant type \"" + type + "\"", {}, {}, where + ".type");
                continue;
            }
            // A batch takes the manifest's key as its name; it has to be set here, because its
            // reader is given only the value and the file.
            if (auto* batch = dynamic_cast<GraffitiesBatch*>(constant.get())) batch->name = it.key();
            config.namedAssets.insert_or_assign(it.key(), std::move(constant));
        } catch (const GraphFormatError& error) {
            reading.Problem(ManifestName, error.message(), {}, {}, where + "." + error.field());
        }
    }
}

void ReadLogicConfigs(Reading& reading, const Json& manifest, const ScriptableObjectLogicConfigTypes* types,
                      ReactionsLogicConfig& config)
{
    const auto configs = manifest.find("LogicConfigs");
    if (configs == manifest.end() || configs->is_null()) return;
    if (!configs->is_object()) {
        reading.Problem(ManifestName, "must map names to configurations", {}, {}, "LogicConfigs");
        return;
    }
    for (auto it = configs->begin(); it != configs->end(); ++it) {
        const std::string where = "LogicConfigs." + it.key();
        const Json& entry = it.value();
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            reading.Problem(ManifestName, "a configuration is {\"type\": ..., \"fields\": {...}}", {}, {}, where);
            continue;
        }
        if (!RefuseUnknown(reading, ManifestName, entry, {"type", "fields"}, where)) continue;
        // Constants and configurations share namedAssets, and insert_or_assign would quietly put
        // the configuration in the constant's place. Two equal names within one section cannot get
        // this far, as a repeated key already refuses the manifest.
        if (config.namedAssets.contains(it.key())) {
            reading.Problem(ManifestName, "a constant has the same name", {}, {}, where);
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        // Without a table of types each configuration is reported as of unknown type.
        const ScriptableObjectLogicConfigTypes::Factory* factory = types != nullptr ? types->Find(type) : nullptr;
        if (factory == nullptr) {
            reading.Problem(ManifestName, "unknown configuration type \"" + type + "\"", {}, {}, where + ".type");
            continue;
        }
        static const Json noFields = Json::object();
        const auto fieldsJson = entry.find("fields");
        try {
            // Both arms of the choice are const objects that outlive the reader, so nothing is
            // copied. At this point the config passed along holds the constants and only those
            // configurations whose names sort before this one.
            NodeFields fields(fieldsJson == entry.end() ? noFields : *fieldsJson, {}, {}, &config);
            std::shared_ptr<ScriptableObjectLogicConfig> made = (*factory)(fields);
            // Has to follow the factory: which fields were left unread is known only once the
            // factory has asked for its own.
            fields.RefuseUnread();
            if (!made) continue;
            made->name = it.key();
            config.namedAssets.insert_or_assign(it.key(), std::move(made));
        } catch (const GraphFormatError& error) {
            reading.Problem(ManifestName, error.message(), {}, {}, where + ".fields." + error.field());
        }
    }
}

// One phase modifier of an inscription logic, of the phase's own kind; a missing key
// leaves none. False (with the problem) when it cannot be read.
template <class Phase>
bool ReadPhaseModifier(Reading& reading, const Json& entry, const char* key, const std::string& where,
                       std::shared_ptr<Phase>& into)
{
    const auto found = entry.find(key);
    if (found == entry.end()) return true;
    const std::string at = where + "." + key;
    try {
        std::shared_ptr<EntityComponentsModifier> modifier = ComponentModifiers::ReadModifier(*found);
        // An entry that yields no modifier is treated like a missing key and leaves the phase
        // empty, without a problem.
        if (!modifier) return true;
        // The cast checks the phase: a modifier that exists but belongs to another phase comes out
        // null and is reported at its class.
        into = std::dynamic_pointer_cast<Phase>(modifier);
        if (!into) {
            reading.Problem(ManifestName, "the modifier is not one of this phase", {}, {}, at + ".class");
            return false;
        }
        return true;
    } catch (const ComponentModifiers::ModifierFormatError& error) {
        reading.Problem(ManifestName, error.what(), {}, {}, error.field().empty() ? at : at + "." + error.field());
        return false;
    }
}

// The inscription logic assets: each names its kind, a script graph of the story
// (read after the scripts are prepared) and its three phase modifiers
// ("InitializeComponent", "LogicComponent", "EndLogicModifier", of ModifierClasses.h).
void ReadInscriptionLogics(Reading& reading, const Json& manifest, ReactionsLogicConfig& config)
{
    const auto logics = manifest.find("InscriptionLogics");
    if (logics == manifest.end() || logics->is_null()) return;
    if (!logics->is_object()) {
        reading.Problem(ManifestName, "must map names to inscription logics", {}, {}, "InscriptionLogics");
        return;
    }
    for (auto it = logics->begin(); it != logics->end(); ++it) {
        const std::string where = "InscriptionLogics." + it.key();
        const Json& entry = it.value();
        if (!entry.is_object()) {
            reading.Problem(ManifestName, "an inscription logic is {\"Type\": ..., \"Script\": ...}", {}, {}, where);
            continue;
        }
        if (!RefuseUnknown(reading, ManifestName, entry,
                           {"Type", "Script", "InitializeComponent", "LogicComponent", "EndLogicModifier"}, where))
            continue;
        auto logic = std::make_shared<InscriptionScriptLogic>();
        logic->name = it.key();
        // Gathers the outcome of all five fields, so that one pass reports each fault of the
        // entry; the logic is stored only if it is still true at the end.
        bool good = true;
        const auto type = entry.find("Type");
        const auto parsed = type != entry.end() && type->is_string()
                                ? Platform::Core::ParseEnum<::InscriptionScriptType>(type->get<std::string>())
                                : std::nullopt;
        if (!parsed) {
            reading.Problem(ManifestName, "must name an inscription kind (SimpleTap, Hidden, ...)", {}, {},
                            where + ".Type");
            good = false;
        } else {
            logic->Type = *parsed;
        }
        const auto script = entry.find("Script");
        if (script == entry.end() || !script->is_string()) {
            reading.Problem(ManifestName, "must name a script graph of the story", {}, {}, where + ".Script");
            good = false;
        } else {
            const std::string name = script->get<std::string>();
            // LogicScripts must be filled by now, which is why Load calls this after
            // PrepareAndCheck. It is asked first, so that GetGraph is called only with names it
            // holds.
            ScriptLogicGraph* graph = config.LogicScripts.contains(name) ? config.GetGraph(name) : nullptr;
            if (graph == nullptr) {
                reading.Problem(ManifestName, "no script graph of the story is named \"" + name + "\"", {}, {},
                                where + ".Script");
                good = false;
            } else {
                // GetGraph gives a plain pointer, while the logic must share ownership. The owner
                // is found by comparing addresses in reactionGraphs.
                for (const auto& owned : config.reactionGraphs)
                    if (owned.get() == graph) logic->Script = owned;
            }
        }
        // The call stands to the left of && on purpose. The other way round, an earlier fault
        // would skip the call, and the problems of the later modifiers would stay hidden.
        good = ReadPhaseModifier(reading, entry, "InitializeComponent", where, logic->InitializeComponent) && good;
        good = ReadPhaseModifier(reading, entry, "LogicComponent", where, logic->LogicComponent) && good;
        good = ReadPhaseModifier(reading, entry, "EndLogicModifier", where, logic->EndLogicModifier) && good;
        if (good) config.InscriptionLogics.insert_or_assign(it.key(), std::move(logic));
    }
}

// Gives none only when the entry has no usable name or has unknown fields. Other faults are
// reported and the reaction is still returned with its defaults, so that the later checks can work
// on it; the problem count refuses the story anyway.
std::optional<ReactionEntry> ReadReaction(Reading& reading, const std::string& file, const Json& entry, std::size_t index,
                                          const std::string& graphName)
{
    const std::string where = "reactions[" + std::to_string(index) + "]";
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        reading.Problem(file, "a reaction has a \"name\"", {}, {}, where);
        return std::nullopt;
    }
    if (!RefuseUnknown(reading, file, entry, {"name", "nodes", "pools", "ScriptName", "LogicReactionType"}, where))
        return std::nullopt;
    ReactionEntry reaction;
    reaction.name = entry["name"].get<std::string>();
    reaction.nodes = TextList(reading, file, entry, "nodes", where + ".");
    reaction.pools = TextList(reading, file, entry, "pools", where + ".");
    // Either key alone makes it a script reaction. With only "LogicReactionType": "Main" in the
    // graph Intro, the script name becomes "Intro", the name of the graph itself.
    if (entry.contains("ScriptName") || entry.contains("LogicReactionType")) {
        reaction.isScriptReaction = true;
        reaction.scriptName = graphName;
        if (const auto name = entry.find("ScriptName"); name != entry.end()) {
            if (!name->is_string()) reading.Problem(file, "must be a text", {}, {}, where + ".ScriptName");
            else reaction.scriptName = name->get<std::string>();
        }
        if (const auto type = entry.find("LogicReactionType"); type != entry.end()) {
            const auto parsed = type->is_string() ? Platform::Core::ParseEnum<::LogicReactionType>(type->get<std::string>())
                                                  : std::nullopt;
            if (!parsed) reading.Problem(file, "must be \"Main\" or \"Additional\"", {}, {}, where + ".LogicReactionType");
            else reaction.reactionType = *parsed;
        }
    }
    return reaction;
}

// The texts of a link's four fields, each null when the link is no object or the
// field is missing or no text.
struct LinkTexts {
    // These point into the link's own strings, so they hold only as long as the document lives and
    // its links are not changed.
    const std::string* from = nullptr;
    const std::string* output = nullptr;
    const std::string* to = nullptr;
    const std::string* input = nullptr;
};

LinkTexts ReadLinkTexts(const Json& link)
{
    LinkTexts texts;
    if (!link.is_object()) return texts;
    // One pass over the (few) members rather than a search for each field.
    for (const auto& [key, value] : link.get_ref<const Json::object_t&>()) {
        // A field of the wrong type stays null just like a missing one, so callers need a single
        // test and a single message for both.
        if (!value.is_string()) continue;
        const std::string* const text = &value.get_ref<const std::string&>();
        if (key == "from") texts.from = text;
        else if (key == "output") texts.output = text;
        else if (key == "to") texts.to = text;
        else if (key == "input") texts.input = text;
    }
    return texts;
}

// Whether a port name ends in " <digit>", as the numbered ports "<member> <n>" do.
bool IsNumberedPort(std::string_view port)
{
    // "Out 12" passes: its last character that is no digit is the space at 3, and digits follow
    // it. "Out" fails because nothing follows, "Out2" because a letter stands before the digit,
    // and "12" because there is no other character. The test for npos must come first, as
    // port[npos] would be out of range.
    const std::size_t last = port.find_last_not_of("0123456789");
    return last != std::string_view::npos && last + 1 < port.size() && port[last] == ' ';
}

// The numbered port names ("<member> <n>") each node's links name, by UID: a node
// whose ports are counted by a field may number only those (NodeFields::PortCount).
// Gathered when a count first asks, as views of the document's texts, so the links
// must stay as they are.
class LinkedPorts {
public:
    explicit LinkedPorts(const Json& document) : document_(document) {}

    std::span<const std::string_view> Of(std::string_view uid)
    {
        // A graph in which no node asks for its ports skips this pass over the links.
        if (!gathered_) Gather();
        const auto found = ports_.find(uid);
        if (found == ports_.end()) return {};
        // The span points into the map's vector. It stays valid because nothing is added to the
        // map after the one gathering.
        return found->second;
    }

private:
    void Gather()
    {
        // Set before the early return, so that a document without links is not searched again at
        // each question.
        gathered_ = true;
        const auto links = document_.find("links");
        if (links == document_.end() || !links->is_array()) return;
        for (const Json& link : *links) {
            const LinkTexts texts = ReadLinkTexts(link);
            // Each end is entered for its own node, and a port with several links appears once per
            // link. The links are not checked yet at this time, so a UID here may belong to no
            // node of the graph.
            if (texts.from && texts.output && IsNumberedPort(*texts.output)) ports_[*texts.from].push_back(*texts.output);
            if (texts.to && texts.input && IsNumberedPort(*texts.input)) ports_[*texts.to].push_back(*texts.input);
        }
    }

    const Json& document_;
    bool gathered_ = false;
    std::unordered_map<std::string_view, std::vector<std::string_view>> ports_;
};

// A link by the two ports it connects.
struct LinkEnds {
    const Platform::Graph::NodePort* output;
    const Platform::Graph::NodePort* input;
    bool operator==(const LinkEnds&) const = default;
};
// Multiplying one side keeps a pair and its reverse from always landing on the same hash. Equal
// pairs give equal hashes, as the map needs.
struct LinkEndsHash {
    std::size_t operator()(const LinkEnds& ends) const
    {
        const std::hash<const void*> hash;
        return hash(ends.output) * 31 + hash(ends.input);
    }
};

// Gives none only when the file itself cannot be used. A bad node, link or reaction is reported
// and left out, and the rest is still returned. One fault can therefore bring others with it: a
// refused node makes each well-formed link to it a problem too.
std::optional<LoadedGraph> ReadGraph(Reading& reading, const fs::path& folder, const std::string& file,
                                     const std::string& listedAt, const Platform::Graph::NodeTypeRegistry& nodeTypes,
                                     ReactionsLogicConfig& config)
{
    // Not const: each node's fields are moved out of it into the loaded graph.
    std::optional<Json> document = reading.ReadObject(folder / file, file, listedAt);
    if (!document) return std::nullopt;
    RefuseUnknown(reading, file, *document, {"nodes", "links", "reactions", "IsActive"}, {});
    LoadedGraph loaded;
    loaded.file = file;
    // The graph is named by its file without folder and extension, so "a/Intro.json" and
    // "b/Intro.json" would both be Intro; Load refuses the second.
    loaded.graph = std::make_shared<ScriptLogicGraph>(fs::path(file).stem().string(), folder / file);
    if (const auto active = document->find("IsActive"); active != document->end()) {
        if (active->is_boolean()) loaded.graph->IsActive = active->get<bool>();
        else reading.Problem(file, "must be true or false", {}, {}, "IsActive");
    }

    // Refers to the document and not to a copy of it, so it must not outlive it. Moving the node
    // fields out below does not disturb it, as it looks only at "links".
    LinkedPorts linkedPorts(*document);
    const auto nodes = document->find("nodes");
    if (nodes != document->end() && !nodes->is_array()) reading.Problem(file, "must be a list of nodes", {}, {}, "nodes");
    if (nodes != document->end() && nodes->is_array()) {
        loaded.graph->ReserveNodes(nodes->size());
        loaded.fields.reserve(nodes->size());
        std::size_t index = 0;
        for (Json& authoredEntry : *nodes) {
            const Json& entry = authoredEntry;
            // Counted before any `continue`, so that a message names the entry's place in the file
            // even after skipped ones.
            const std::size_t at = index++;
            // The entry's members in one pass.
            const Json* uidValue = nullptr;
            const Json* typeValue = nullptr;
            bool unknown = false;
            // An entry that is no object leaves both pointers null and so falls under the same
            // message as one that lacks its uid or type.
            if (entry.is_object())
                for (const auto& [key, value] : entry.get_ref<const Json::object_t&>()) {
                    if (key == "uid") uidValue = &value;
                    else if (key == "type") typeValue = &value;
                    else if (key != "fields") unknown = true;
                }
            if (uidValue == nullptr || !uidValue->is_string() || uidValue->get_ref<const std::string&>().empty() ||
                typeValue == nullptr || !typeValue->is_string()) {
                reading.Problem(file, "a node is {\"uid\": ..., \"type\": ..., \"fields\": {...}}", {}, {},
                                "nodes[" + std::to_string(at) + "]");
                continue;
            }
            const std::string uid = uidValue->get<std::string>();
            const std::string type = typeValue->get<std::string>();
            // The slower search runs only when the pass above met a foreign key; it names each
            // such key, and the node is then left out.
            if (unknown && !RefuseUnknown(reading, file, entry, {"uid", "type", "fields"}, {}, uid)) continue;
            // Asked before the fields are moved out. The first node keeps the UID; the later one
            // is dropped.
            if (loaded.graph->FindNode(uid) != nullptr) {
                reading.Problem(file, "the UID is used twice in the graph", uid);
                continue;
            }
            std::unique_ptr<Node> node = nodeTypes.Create(type);
            if (!node) {
                reading.Problem(file, "unknown node type \"" + type + "\"", uid, {}, "type");
                continue;
            }
            const auto authored = authoredEntry.find("fields");
            // Moved and not copied, as the fields can be large. The document's own "fields" is
            // hollow from here on, so later code must take them from loaded.fields. The uid and
            // type above are copies and stay usable.
            Json fieldsJson = authored != authoredEntry.end() ? std::move(*authored) : Json::object();
            try {
                NodeFields fields(fieldsJson, file, uid, &config);
                // Must be set before ReadFields, which may ask for a port count. The references it
                // captures outlive `fields`, which ends with this try block.
                fields.SetLinkedPorts([&linkedPorts, &uid] { return linkedPorts.Of(uid); });
                node->ReadFields(fields);
                fields.RefuseUnread();
                loaded.graph->AddNode(std::move(node), uid, type);
                // Comes after AddNode, so that fields[i] belongs to node i of the graph: a node
                // refused while its fields were read adds to neither list.
                loaded.fields.push_back(std::move(fieldsJson));
            } catch (const GraphFormatError& error) {
                // This error brings its own node and field with it. Other exceptions have only a
                // text, so the next handler adds the UID.
                reading.Problem(error, file);
            } catch (const std::exception& error) {
                reading.Problem(file, error.what(), uid);
            }
            // The fields stay in graph order: a node taken whose ports then failed has none.
            if (loaded.fields.size() < loaded.graph->nodes().size()) loaded.fields.emplace_back();
        }
    }

    const auto links = document->find("links");
    if (links != document->end() && !links->is_array()) reading.Problem(file, "must be a list of links", {}, {}, "links");
    if (links != document->end() && links->is_array()) {
        // Each link by its ends, to the index where it is first listed: a link listed
        // twice would connect its ports twice, and the start would compile it twice.
        std::unordered_map<LinkEnds, std::size_t, LinkEndsHash> listed;
        listed.reserve(links->size());
        std::size_t index = 0;
        for (const Json& link : *links) {
            const std::size_t at = index++;
            const auto where = [at] { return "links[" + std::to_string(at) + "]"; };
            // Bound by position, in the order LinkTexts declares its members. All four have the
            // same type, so reordering them there would swap the ends here without a compiler
            // error.
            const auto [from, output, to, input] = ReadLinkTexts(link);
            if (!from || !output || !to || !input) {
                reading.Problem(file, "a link is {\"from\", \"output\", \"to\", \"input\"}", {}, {}, where());
                continue;
            }
            // All four texts were found and keys do not repeat, so a size of 4 proves that there
            // is no other key; the search is needed only for larger links.
            if (link.size() != 4 && !RefuseUnknown(reading, file, link, {"from", "output", "to", "input"}, where()))
                continue;
            Node* source = loaded.graph->FindNode(*from);
            Node* target = loaded.graph->FindNode(*to);
            if (source == nullptr) {
                reading.Problem(file, where() + " comes from a node the graph does not have", *from);
                continue;
            }
            if (target == nullptr) {
                reading.Problem(file, where() + " leads to a node the graph does not have", *to);
                continue;
            }
            Platform::Graph::NodePort* outputPort = source->GetOutputPort(*output);
            if (outputPort == nullptr) {
                reading.Problem(file, "no output port of that name (" + where() + ")", *from, *output);
                continue;
            }
            Platform::Graph::NodePort* inputPort = target->GetInputPort(*input);
            if (inputPort == nullptr) {
                reading.Problem(file, "no input port of that name (" + where() + ")", *to, *input);
                continue;
            }
            // Compared by the ports found, so it has to wait until both are known to exist. The
            // first index is kept: if links 2, 5 and 7 are the same, both 5 and 7 are reported as
            // repeating links[2].
            if (const auto [first, added] = listed.try_emplace(LinkEnds{outputPort, inputPort}, at); !added) {
                reading.Problem(file, where() + " repeats links[" + std::to_string(first->second) + "]", *from, *output);
                continue;
            }
            loaded.graph->Connect(*outputPort, *inputPort);
        }
    }

    const auto reactions = document->find("reactions");
    if (reactions != document->end() && !reactions->is_array())
        reading.Problem(file, "must be a list of reactions", {}, {}, "reactions");
    if (reactions != document->end() && reactions->is_array()) {
        std::size_t index = 0;
        // The index goes up for refused reactions too, so "reactions[n]" matches the place in the
        // file.
        for (const Json& entry : *reactions)
            if (auto reaction = ReadReaction(reading, file, entry, index++, loaded.graph->name()))
                loaded.reactions.push_back(std::move(*reaction));
    }
    return loaded;
}

} // namespace

std::shared_ptr<ReactionsLogicConfig> StoryLoader::Load(const fs::path& folder, StoryReport& report) const
{
    Reading reading(report);
    // The caller's report may already hold problems. Only those added from here on refuse this
    // story.
    const std::size_t problemsBefore = report.problems().size();
    const std::optional<Json> manifest = reading.ReadObject(folder / ManifestName, ManifestName);
    if (!manifest) return nullptr;
    RefuseUnknown(reading, ManifestName, *manifest, {"RootGraph", "Graphs", "Constants", "LogicConfigs", "LogicScriptsPath",
                                                     "InscriptionLogics"},
                  {});

    auto config = std::make_shared<ReactionsLogicConfig>();
    if (const auto path = manifest->find("LogicScriptsPath"); path != manifest->end()) {
        if (path->is_string()) config->LogicScriptsPath = path->get<std::string>();
        else reading.Problem(ManifestName, "must be a text", {}, {}, "LogicScriptsPath");
    }
    // Constants come first: the configurations check their names against them, and both must be in
    // place before the graphs' node fields are read with this config.
    ReadConstants(reading, *manifest, *config, viewTemplates_);
    ReadLogicConfigs(reading, *manifest, configTypes_, *config);

    std::vector<LoadedGraph> graphs;
    const std::optional<std::vector<std::string>> files = TextList(reading, ManifestName, *manifest, "Graphs", {});
    std::set<std::string> names;
    const std::vector<std::string> listed = files.value_or(std::vector<std::string>{});
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string& file = listed[i];
        std::optional<LoadedGraph> graph =
            ReadGraph(reading, folder, file, "Graphs[" + std::to_string(i) + "]", nodeTypes_, *config);
        // Its problems are already in the report; going on lets the remaining files be checked in
        // the same run.
        if (!graph) continue;
        const std::string& name = graph->graph->name();
        // Graphs are looked up by name, as RootGraph is below, so a name must stand for one graph
        // only. The later file is dropped from both lists.
        if (!names.insert(name).second) {
            reading.Problem(file, "another graph file is named \"" + name + "\" too");
            continue;
        }
        if (config->namedAssets.contains(name)) {
            reading.Problem(file, "a constant or configuration of the manifest is named \"" + name + "\" too");
            continue;
        }
        // The two lists grow together and hold the same graphs in the same order. The shared
        // pointer is copied here before the next line moves the rest away.
        config->reactionGraphs.push_back(graph->graph);
        graphs.push_back(std::move(*graph));
    }

    if (const auto root = manifest->find("RootGraph"); root != manifest->end() && !root->is_null()) {
        if (!root->is_string()) {
            reading.Problem(ManifestName, "must name a graph", {}, {}, "RootGraph");
        } else {
            const std::string rootName = root->get<std::string>();
            // Cleared first, so that null after the loop means that no graph matched. Names are
            // unique by now, so at most one can. A root whose own file was refused is reported
            // here as well.
            config->RootGraph = nullptr;
            for (const auto& graph : config->reactionGraphs)
                if (graph->name() == rootName) config->RootGraph = graph;
            if (!config->RootGraph)
                reading.Problem(ManifestName, "no graph of \"Graphs\" is named \"" + rootName + "\"", {}, {}, "RootGraph");
        }
    }

    // Runs even after earlier problems, so that the report also covers what can be checked in the
    // graphs that were read.
    StoryChecks::PrepareAndCheck(*config, graphs, report);
    ReadInscriptionLogics(reading, *manifest, *config);
    if (report.problems().size() != problemsBefore) return nullptr;
    // Indexed once, here: every story the game starts on comes through this load.
    config->Initialize();
    return config;
}

const ScriptableObjectLogicConfigTypes& StoryConfigTypes()
{
    // Built once, at the first call, and const afterwards, so the pointers that Find gives stay
    // valid for the rest of the run. A new configuration type becomes known to the manifest by a
    // line here.
    static const ScriptableObjectLogicConfigTypes types = [] {
        ScriptableObjectLogicConfigTypes made;
        made.Register("IntervalPauseConfig", [](NodeFields& fields) { return IntervalPauseConfig::Read(fields); });
        made.Register("VorekFastSlowReactionsConfig",
                      [](NodeFields& fields) { return VorekFastSlowReactionsConfig::Read(fields); });
        made.Register("VorekConditionalReactionsConfig",
                      [](NodeFields& fields) { return VorekConditionalReactionsConfig::Read(fields); });
        made.Register("InscriptionsBatch", [](NodeFields& fields) { return InscriptionsBatch::Read(fields); });
        made.Register("NotificationShakePauseConfig",
                      [](NodeFields& fields) { return NotificationShakePauseConfig::Read(fields); });
        return made;
    }();
    return types;
}

std::shared_ptr<ReactionsLogicConfig> LoadReactionsLogicConfig(const fs::path& folder, const ViewTemplates* viewTemplates)
{
    const fs::path manifest = folder / std::string(StoryLoader::ManifestFile);
    std::error_code error;
    // Tested ahead of the load, so that a missing manifest gives a short message of its own and
    // not a report with one entry.
    if (!fs::exists(manifest, error)) throw ContentError(manifest, "the file is missing");
    StoryReport report;
    StoryLoader loader(StoryNodeTypes(), &StoryConfigTypes(), viewTemplates);
    std::shared_ptr<ReactionsLogicConfig> config = loader.Load(folder, report);
    if (!config) {
        std::string text = report.Text();
        // Takes off one closing line break, so that the exception's message does not end in an
        // empty line.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        throw ContentError(manifest, "the story is not sound:\n" + text);
    }
    return config;
}

} // namespace Vorek::Configs
