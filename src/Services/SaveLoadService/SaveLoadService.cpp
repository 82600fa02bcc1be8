#include "Services/SaveLoadService/SaveLoadService.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ComponentIndicesMap.h"
#include "EcsExtentions/ContextsMatchers.h"
#include "Game/GameMatcher.h"
#include "Platform/Ecs/Accessors.h"
#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/Cbor.h"
#include "Services/SaveLoadService/ComponentCodecs.h"
#include "Services/SaveLoadService/SaveFiles.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace Vorek::Services::SaveLoadService {

namespace {

using Platform::Ecs::ContextBase;
using Platform::Ecs::Entity;
using Platform::Ecs::IComponent;
using Platform::Engine::Debug;

constexpr std::string_view kComponentsEntry = "components";
constexpr std::string_view kContextNameEntry = "contextName";

template <class E, class C>
void AppendHolders(std::vector<Entity*>& out, C& context, std::string_view contextName, std::type_index componentType)
{
    const Platform::Ecs::Matcher* matcher = nullptr;
    try {
        matcher = &EcsExtentions::ContextsMatchers<E>::GetMatcherForContext(contextName, componentType);
    } catch (const EcsExtentions::ComponentIndexException&) {
        return; // not a component of this context
    }
    for (E* entity : context.GetGroup(*matcher).GetEntities()) out.push_back(entity);
}

void LogAll(const std::string& prefix, const CodecReport& report)
{
    for (const std::string& text : report.Texts()) Debug::LogError(prefix + text);
}

// Savable classes the codecs do not cover are never saved: said once per run.
void ReportClassesWithoutCodec()
{
    static bool reported = false;
    if (reported || !Platform::Engine::Engine::HasCurrent()) return;
    reported = true;
    for (const std::string& name : ComponentCodecs::SavableClassesWithoutCodec())
        Debug::LogError("The savable class " + name + " has no save codec: it is not saved.");
}

struct ReadComponent {
    int index;
    const ComponentCodec* codec;
    std::unique_ptr<IComponent> value;
};

// One entity of the file: its context and its components, `count` of them from
// `first` in the state's one list of components (a list per record would be an
// allocation per entity, scattered over the heap).
struct ReadRecord {
    ContextBase* context;
    std::size_t first;
    std::size_t count;
};

struct ReadRecords {
    std::vector<ReadRecord> records;
    std::vector<ReadComponent> components;
};

std::string QuotedName(std::string_view name)
{
    std::string text(1, '\'');
    text += name;
    text += '\'';
    return text;
}

ContextBase* ContextNamed(Contexts& contexts, std::string_view name)
{
    for (ContextBase* context : contexts.allContexts())
        if (context->contextInfo().name == name) return context;
    return nullptr;
}

// Appends the record's components to `components`. `taken` is all false on entry
// and on return, whatever its size.
void ReadComponents(Cbor::Reader& reader, ContextBase& context, std::vector<ReadComponent>& components,
                    std::vector<bool>& taken, CodecReport& report)
{
    const std::string& contextName = context.contextInfo().name;
    const EcsExtentions::ComponentsLookupInfo* lookup = EcsExtentions::ComponentIndicesMap::GetLookupForContext(contextName);
    const std::vector<const ComponentCodec*>& codecs = ComponentCodecs::ForContext(context.contextInfo()).byIndex;
    if (taken.size() < codecs.size()) taken.resize(codecs.size(), false);
    const std::size_t first = components.size();
    // Clears the marks of this record's components, also when reading it throws.
    struct Untake {
        std::vector<bool>& taken;
        const std::vector<ReadComponent>& components;
        std::size_t first;
        ~Untake()
        {
            for (std::size_t i = first; i < components.size(); ++i)
                taken[static_cast<std::size_t>(components[i].index)] = false;
        }
    } untake{taken, components, first};

    const std::uint64_t count = reader.ReadArrayHeader();
    Cbor::Reader::Nest nest(reader);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (reader.ReadArrayHeader() != 2) throw Cbor::Mismatch("a component is not [class name, fields]");
        Cbor::Reader::Nest inner(reader);
        const std::string_view className = reader.ReadText();
        int index = -1;
        if (lookup != nullptr) {
            try {
                index = EcsExtentions::ComponentIndices::GetComponentIndexByName(*lookup, className);
            } catch (const EcsExtentions::ComponentIndexException&) {
            }
        }
        std::string problem;
        if (index < 0)
            problem = " is not a component of " + contextName + "; it is skipped.";
        else if (!context.contextInfo().componentTypes[static_cast<std::size_t>(index)]->savable)
            problem = " is not savable in " + contextName + "; it is skipped.";
        else if (codecs[static_cast<std::size_t>(index)] == nullptr)
            problem = " has no save codec in " + contextName + "; it is skipped.";
        else if (taken[static_cast<std::size_t>(index)])
            problem = " is listed twice by a record of " + contextName + "; the first is kept.";
        if (!problem.empty()) {
            report.Error(QuotedName(className) + problem);
            reader.Skip();
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        const ComponentCodec* codec = codecs[at];
        std::unique_ptr<IComponent> value = context.contextInfo().componentTypes[at]->create();
        const std::size_t fieldsAt = reader.position();
        DecodeContext decode{report, {}};
        try {
            codec->decodeFields(reader, *value, decode);
        } catch (const Cbor::Mismatch& mismatch) {
            reader.Seek(fieldsAt);
            reader.Skip();
            report.Error(QuotedName(className) + " of " + contextName + ": " + mismatch.what() +
                         "; it is skipped.");
            continue;
        }
        taken[at] = true;
        components.push_back({index, codec, std::move(value)});
    }
}

// Reads the whole file into detached records; changes nothing in the contexts.
// Throws Cbor::Error or Cbor::Mismatch when the file is not a readable save.
ReadRecords ReadState(std::span<const std::uint8_t> bytes, Contexts& contexts, CodecReport& report)
{
    Cbor::Reader reader(bytes);
    reader.TryTag(Cbor::kSelfDescribeTag);
    const std::uint64_t count = reader.ReadArrayHeader();
    Cbor::Reader::Nest nest(reader);
    ReadRecords read;
    std::vector<ReadRecord>& records = read.records;
    records.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, 65536)));
    std::vector<bool> taken;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t pairs = reader.ReadMapHeader();
        Cbor::Reader::Nest inner(reader);
        std::optional<std::size_t> componentsAt;
        std::optional<std::string> contextName;
        for (std::uint64_t p = 0; p < pairs; ++p) {
            const std::string_view key = reader.ReadText();
            if (key == kComponentsEntry && !componentsAt) {
                // Read once the context is known, which the record names after its components.
                componentsAt = reader.position();
                reader.Skip();
            } else if (key == kContextNameEntry && !contextName) {
                contextName = std::string(reader.ReadText());
            } else {
                report.Error("a record entry '" + std::string(key) + "' is skipped.");
                reader.Skip();
            }
        }
        if (!contextName) {
            report.Error("a record without a context name is skipped.");
            continue;
        }
        ContextBase* context = ContextNamed(contexts, *contextName);
        if (context == nullptr) {
            report.Error("a record of the unknown context '" + *contextName + "' is skipped.");
            continue;
        }
        const std::size_t first = read.components.size();
        if (componentsAt) {
            const std::size_t end = reader.position();
            reader.Seek(*componentsAt);
            ReadComponents(reader, *context, read.components, taken, report);
            reader.Seek(end);
        }
        records.push_back({context, first, read.components.size() - first});
    }
    if (!reader.AtEnd()) throw Cbor::Error("bytes follow the list of records at byte " + std::to_string(reader.position()));
    return read;
}

// The index of the LoadedEntity flag in the context, -1 when the context has none.
// Looked up by name once per context: a cast of every restored entity to the flag's
// interface walks the entity class's hundreds of bases.
int LoadedEntityIndex(const ContextBase& context)
{
    const auto names = context.contextInfo().componentNames;
    const auto found = std::find(names.begin(), names.end(), std::string_view("LoadedEntity"));
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Each read component is let go once its value has moved into the entity's own, so
// the heap gets them back while the entities are made rather than all at the end.
void Apply(ReadRecords& read)
{
    const ContextBase* context = nullptr;
    int loadedIndex = -1;
    for (const ReadRecord& record : read.records) {
        if (record.context != context) {
            context = record.context;
            loadedIndex = LoadedEntityIndex(*context);
        }
        Entity& entity = record.context->CreateEntity();
        // What ILoadedEntityEntity::isLoadedEntity(true) does.
        if (loadedIndex >= 0) Platform::Ecs::SetFlag(entity, loadedIndex, entity.SharedFlag(loadedIndex), true);
        for (std::size_t i = record.first; i < record.first + record.count; ++i) {
            ReadComponent& component = read.components[i];
            component.codec->attach(entity, component.index, *component.value);
            component.value.reset();
        }
    }
}

using Platform::Engine::Storage::Quoted;

} // namespace

SaveLoadService::SaveLoadService(SaveWriter::WriteStartHook onWriteStart)
    : SaveLoadService(SaveLoadServiceOptions{.onWriteStart = std::move(onWriteStart)})
{
}

SaveLoadService::SaveLoadService(SaveLoadServiceOptions options)
    : options_(std::move(options)), writer_(options_.onWriteStart)
{
    ReportClassesWithoutCodec();
}

SaveLoadService::~SaveLoadService()
{
    writer_.Flush();
    LogWriterReports();
}

SaveLoadService::Clock::time_point SaveLoadService::Now() const
{
    return options_.now ? options_.now() : Clock::now();
}

void SaveLoadService::LogWriterReports()
{
    // The service may outlive the engine at the very end of a run.
    const auto log = [](bool error, const std::string& text) {
        if (!Platform::Engine::Engine::HasCurrent())
            std::fprintf(stderr, "%s\n", text.c_str());
        else if (error)
            Debug::LogError(text);
        else
            Debug::Log(text);
    };
    for (SaveWriter::Outcome& outcome : writer_.TakeOutcomes()) {
        if (outcome.written) {
            if (writeFailures_.erase(outcome.stateName) != 0)
                log(false, "Saving '" + outcome.stateName + "' works again.");
            continue;
        }
        // Said once: the retries that fail too only push the next one further away.
        if (writeFailures_.try_emplace(outcome.stateName, WriteFailure{FirstRetryDelay, Now() + FirstRetryDelay}).second)
            log(true, "Saving '" + outcome.stateName + "' failed: " + outcome.error +
                          ". The last good save is kept. It is tried again less and less often until a write works.");
    }
}

void SaveLoadService::WaitUntilWritten()
{
    writer_.Flush();
    LogWriterReports();
}

bool SaveLoadService::HasWriteFailure()
{
    LogWriterReports();
    return !writeFailures_.empty() || !held_.empty();
}

void SaveLoadService::Hold(const std::string& stateName, const std::filesystem::path& file)
{
    held_.insert_or_assign(stateName, HeldFile{file, FirstRetryDelay, Now() + FirstRetryDelay});
}

bool SaveLoadService::RetryHeldRead(const std::string& stateName, HeldFile& hold)
{
    const Clock::time_point now = Now();
    if (now < hold.nextAttempt) return false;
    hold.delay = std::min<Clock::duration>(hold.delay * 2, LongestRetryDelay);
    hold.nextAttempt = now + hold.delay;

    std::vector<std::uint8_t> bytes;
    std::string reason;
    switch (Read(hold.file, bytes, reason)) {
    case SaveFiles::ReadResult::Unavailable:
        // Said at the load; the next try only comes later.
        return false;
    case SaveFiles::ReadResult::Missing:
        Debug::Log("The save file " + Quoted(hold.file) + " is gone; saving '" + stateName + "' goes on.");
        break;
    case SaveFiles::ReadResult::Read:
    case SaveFiles::ReadResult::TooLarge: {
        // It reads now, but this run started without it: the run's saves would replace
        // that progress, so it is kept aside first.
        std::string asideError;
        const std::filesystem::path aside = SaveFiles::KeepAside(hold.file, asideError);
        if (aside.empty()) {
            Debug::LogError("The save file " + Quoted(hold.file) + " can be read again but could not be kept aside: " +
                            asideError + ". '" + stateName + "' is still not saved.");
            return false;
        }
        Debug::Log("The save file " + Quoted(hold.file) + " can be read again; this run started without it, so it " +
                   "is kept as " + Quoted(aside) + " and saving '" + stateName + "' goes on.");
        break;
    }
    }
    held_.erase(stateName);
    return true;
}

void SaveLoadService::SaveState(Contexts& contexts, const std::string& stateName)
{
    LogWriterReports();
    if (!SaveFiles::IsPlainName(stateName)) {
        Debug::LogError(SaveFiles::RefusedNameText(stateName));
        return;
    }
    // Its file holds progress that could not be read: writing would replace it.
    if (const auto hold = held_.find(stateName); hold != held_.end() && !RetryHeldRead(stateName, hold->second))
        return;
    if (const auto failure = writeFailures_.find(stateName); failure != writeFailures_.end()) {
        const Clock::time_point now = Now();
        if (now < failure->second.nextAttempt) return;
        failure->second.delay = std::min<Clock::duration>(failure->second.delay * 2, LongestRetryDelay);
        failure->second.nextAttempt = now + failure->second.delay;
    }
    // The buffer of an earlier save, already grown to size: no allocation in the frame.
    std::vector<std::uint8_t> bytes = Encode(CollectState(contexts), stateName, writer_.TakeSpareBuffer());
    writer_.Submit(SaveFiles::FileOf(Platform::Engine::Engine::Current().persistentDataPath(), stateName), stateName,
                   std::move(bytes));
}

std::vector<std::uint8_t> SaveLoadService::GetDebugSaves(Contexts& contexts) const
{
    return Encode(CollectState(contexts), MainState);
}

CollectedState SaveLoadService::CollectState(Contexts& contexts)
{
    const std::vector<Entity*> entities = GetEntitiesForComponent(contexts, typeid(SavableEntityComponent));
    CollectedState state;
    // Where each record's components start; the spans are made once the storage stops growing.
    std::vector<std::size_t> starts;
    starts.reserve(entities.size() + 1);
    const Platform::Ecs::ContextInfo* info = nullptr;
    const ContextCodecs* codecs = nullptr;
    // Room for every held component, savable or not, so that the lists grow once.
    std::size_t held = 0;
    for (const Entity* entity : entities) held += static_cast<std::size_t>(entity->componentCount());
    state.components.reserve(held);
    state.codecs.reserve(held);
    for (Entity* entity : entities) {
        if (&entity->contextInfo() != info) {
            info = &entity->contextInfo();
            codecs = &ComponentCodecs::ForContext(*info);
        }
        starts.push_back(state.components.size());
        // The held savable indices, ascending: the entity's held bits a word at a
        // time, masked by the savable ones, so the cost follows what it holds rather
        // than how many savable classes the context has.
        for (std::size_t word = 0; word < codecs->savableBits.size(); ++word) {
            std::uint64_t bits = entity->HeldBits(word) & codecs->savableBits[word];
            while (bits != 0) {
                const int index = static_cast<int>(word * 64) + std::countr_zero(bits);
                bits &= bits - 1;
                state.components.push_back(entity->GetComponent(index));
                state.codecs.push_back(codecs->byIndex[static_cast<std::size_t>(index)]);
            }
        }
    }
    starts.push_back(state.components.size());
    state.records.reserve(entities.size());
    for (std::size_t i = 0; i < entities.size(); ++i)
        state.records.emplace_back(entities[i]->contextInfo().name,
                                   std::span<const IComponent* const>(state.components.data() + starts[i],
                                                                     starts[i + 1] - starts[i]));
    return state;
}

std::vector<std::uint8_t> SaveLoadService::Encode(const CollectedState& state, const std::string& stateName,
                                                  std::vector<std::uint8_t> storage)
{
    Cbor::Writer writer(std::move(storage));
    CodecReport report;
    EncodeContext context{report, {}};

    writer.Tag(Cbor::kSelfDescribeTag);
    writer.ArrayHeader(state.records.size());
    for (const EntityData& record : state.records) {
        const auto first = static_cast<std::size_t>(record.components.data() - state.components.data());
        writer.MapHeader(2);
        writer.Name(kComponentsEntry);
        writer.ArrayHeader(record.components.size());
        for (std::size_t i = 0; i < record.components.size(); ++i)
            state.codecs[first + i]->encode(writer, *record.components[i], context);
        writer.Name(kContextNameEntry);
        writer.Name(record.contextName);
    }
    LogAll("Saving '" + stateName + "': ", report);
    return writer.Finish();
}

std::vector<Entity*> SaveLoadService::GetEntitiesForComponent(Contexts& contexts, std::type_index componentType)
{
    std::vector<Entity*> entities;
    AppendHolders<GameEntity>(entities, *contexts.game, "Game", componentType);
    AppendHolders<CalculationsEntity>(entities, *contexts.calculations, "Calculations", componentType);
    AppendHolders<InputEntity>(entities, *contexts.input, "Input", componentType);
    AppendHolders<ServicesEntity>(entities, *contexts.services, "Services", componentType);
    AppendHolders<LogicConfigEntity>(entities, *contexts.logicConfig, "LogicConfig", componentType);
    AppendHolders<RoomsConfigEntity>(entities, *contexts.roomsConfig, "RoomsConfig", componentType);
    AppendHolders<UIEntity>(entities, *contexts.uI, "UI", componentType);
    return entities;
}

void SaveLoadService::MarkViewedEntities(Contexts& contexts)
{
    for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::View()).GetEntities()) {
        entity->isInNeedView(true);
        entity->isUpdateViewEvent(true);
    }
}

void SaveLoadService::Save(const std::string& saveId, Contexts& contexts)
{
    MarkViewedEntities(contexts);
    ServicesContext& services = *contexts.services;
    if (!services.hasSaveLoadService() || !services.saveLoadService().Value) {
        Debug::LogError("No save service is registered: '" + saveId + "' is not saved.");
        return;
    }
    services.saveLoadService().Value->SaveState(contexts, saveId);
}

SaveFiles::ReadResult SaveLoadService::Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                                            std::string& reason) const
{
    return options_.readFile ? options_.readFile(file, bytes, reason) : SaveFiles::ReadWhole(file, bytes, reason);
}

SaveLoadService::ReadOutcome SaveLoadService::TryLoad(Contexts& contexts, const std::string& stateName,
                                                      const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    std::string reason;
    switch (Read(file, bytes, reason)) {
    case SaveFiles::ReadResult::Missing:
        return ReadOutcome::Missing;
    case SaveFiles::ReadResult::Unavailable:
        Debug::LogError("The save file " + Quoted(file) + " cannot be read now: " + reason +
                        ". It is left in place; the game runs without loading it and does not save '" + stateName +
                        "' until it can be read.");
        return ReadOutcome::Unavailable;
    case SaveFiles::ReadResult::TooLarge:
        break;
    case SaveFiles::ReadResult::Read: {
        CodecReport report;
        try {
            ReadRecords records = ReadState(bytes, contexts, report);
            Apply(records);
            LogAll("Loading '" + stateName + "': ", report);
            return ReadOutcome::Loaded;
        } catch (const Cbor::Error& error) {
            reason = error.what();
        } catch (const Cbor::Mismatch& mismatch) {
            reason = std::string("it is not a list of entity records (") + mismatch.what() + ")";
        }
        break;
    }
    }
    std::string asideError;
    const std::filesystem::path aside = SaveFiles::KeepAside(file, asideError);
    Debug::LogError("The save file " + Quoted(file) + " cannot be read: " + reason + ". " +
                    (aside.empty() ? "It could not be kept aside: " + asideError + "."
                                   : "It is kept as " + Quoted(aside) + "."));
    return ReadOutcome::Corrupt;
}

void SaveLoadService::TidyLeftovers(const std::filesystem::path& file, bool saveIsWhole)
{
    for (const std::filesystem::path& leftover : {SaveFiles::TemporaryOf(file), SaveFiles::BackupTemporaryOf(file)}) {
        std::error_code code;
        if (!std::filesystem::exists(std::filesystem::symlink_status(leftover, code))) continue;
        if (saveIsWhole) {
            // A write cut off before its rename: the whole file read just now is what it would have replaced.
            std::filesystem::remove(leftover, code);
            continue;
        }
        // With no whole save beside it, it may be the last copy of the progress.
        std::string asideError;
        const std::filesystem::path aside = SaveFiles::KeepAside(leftover, asideError);
        Debug::LogError("The unfinished save file " + Quoted(leftover) + " is " +
                        (aside.empty() ? "left in place: " + asideError + "." : "kept as " + Quoted(aside) + "."));
    }
}

Contexts& SaveLoadService::LoadState(Contexts& contexts, const std::string& stateName)
{
    LogWriterReports();
    if (!SaveFiles::IsPlainName(stateName)) {
        Debug::LogError(SaveFiles::RefusedNameText(stateName));
        return contexts;
    }
    // A save of this state still on its way to the disk lands first.
    writer_.Flush();
    LogWriterReports();

    const std::filesystem::path file =
        SaveFiles::FileOf(Platform::Engine::Engine::Current().persistentDataPath(), stateName);
    const std::filesystem::path backup = SaveFiles::BackupOf(file);
    // Until a load settles otherwise, this state's file is not to be written over.
    Hold(stateName, file);

    const ReadOutcome main = TryLoad(contexts, stateName, file);
    if (main == ReadOutcome::Unavailable) return contexts;
    if (main == ReadOutcome::Loaded) {
        held_.erase(stateName);
        TidyLeftovers(file, true);
        return contexts;
    }

    if (main == ReadOutcome::Missing) {
        std::error_code code;
        if (!std::filesystem::exists(std::filesystem::symlink_status(backup, code))) {
            // No file and no backup: a first start, which says nothing.
            held_.erase(stateName);
            TidyLeftovers(file, false);
            return contexts;
        }
        Debug::LogError("The save file " + Quoted(file) + " is missing; its backup is read instead.");
    }
    const ReadOutcome previous = TryLoad(contexts, stateName, backup);
    if (previous == ReadOutcome::Unavailable) {
        Hold(stateName, backup);
        return contexts;
    }
    held_.erase(stateName);
    if (previous == ReadOutcome::Loaded) {
        Debug::Log("Loaded the previous save " + Quoted(backup) + ".");
        // Without a whole main file an unfinished write may be newer than the backup.
        TidyLeftovers(file, false);
        return contexts;
    }
    Debug::LogError("No readable save of '" + stateName + "': the game starts from its initial state.");
    TidyLeftovers(file, false);
    return contexts;
}

} // namespace Vorek::Services::SaveLoadService
