#pragma once

#include "Platform/Ecs/Entity.h"
#include "Services/SaveLoadService/EntityData.h"
#include "Services/SaveLoadService/ISaveLoadService.h"
#include "Services/SaveLoadService/SaveWriter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class Contexts;

namespace Vorek::Services::SaveLoadService {

struct ComponentCodec;

// The state as records, with the storage the records point into. Moved, never
// copied: a copy's records would point into the original.
struct CollectedState {
    CollectedState() = default;
    CollectedState(CollectedState&&) = default;
    CollectedState& operator=(CollectedState&&) = default;
    CollectedState(const CollectedState&) = delete;
    CollectedState& operator=(const CollectedState&) = delete;

    std::vector<EntityData> records;
    // All records' components one after another, and how each is written.
    std::vector<const Platform::Ecs::IComponent*> components;
    std::vector<const ComponentCodec*> codecs;
};

// Saves and loads the savable state of the seven contexts.
//
// The file of a state is CBOR (RFC 8949) behind the self-describing tag: a list of
// EntityData records, context by context (Game, Calculations, Input, Services,
// LogicConfig, RoomsConfig, UI), each a map
//   {"components": [[class name, {field name: value, ...}], ...], "contextName": name}
// with the components in ascending index order (FieldCodec.h tells the values).
//
// Saving encodes on the calling thread and hands the bytes to a writer thread,
// which replaces the file whole and keeps the previous one as the backup.
// Loading reads the whole file before it changes anything: a file that cannot be
// read is kept aside and the backup is read instead, and with neither the game
// starts from its initial state. Classes, fields and contexts the file names but
// the game does not know are skipped with an error.
class SaveLoadService final : public ISaveLoadService {
public:
    // The state written every half second, on pause and on quit, and read at start.
    static constexpr const char* MainState = "MainState";
    // The name under which the bug-report senders attach GetDebugSaves' bytes.
    static constexpr const char* DebugSaveDocumentName = "MainState.dat";

    explicit SaveLoadService(SaveWriter::WriteStartHook onWriteStart = {});
    // Writes what still waits before it returns.
    ~SaveLoadService() override;

    void SaveState(Contexts& contexts, const std::string& stateName) override;
    Contexts& LoadState(Contexts& contexts, const std::string& stateName) override;

    // Marks the viewed entities, then saves through the service registered in the
    // services context.
    static void Save(const std::string& saveId, Contexts& contexts);
    // The bytes SaveState would write; writes nothing and marks no view.
    std::vector<std::uint8_t> GetDebugSaves(Contexts& contexts) const;
    // Every entity with the component, context by context: Game, Calculations, Input,
    // Services, LogicConfig, RoomsConfig, UI.
    static std::vector<Platform::Ecs::Entity*> GetEntitiesForComponent(Contexts& contexts, std::type_index componentType);
    template <class TComponent>
    static std::vector<Platform::Ecs::Entity*> GetEntitiesForComponent(Contexts& contexts)
    {
        return GetEntitiesForComponent(contexts, std::type_index(typeid(TComponent)));
    }

    // Every game entity with a view gets InNeedView and UpdateViewEvent, so that its
    // view is built again from a restored copy.
    static void MarkViewedEntities(Contexts& contexts);

    // The state as records, and the records as the file's bytes, written into the
    // storage of an earlier buffer when one is given. Problems are logged under the
    // state name.
    static CollectedState CollectState(Contexts& contexts);
    static std::vector<std::uint8_t> Encode(const CollectedState& state, const std::string& stateName,
                                            std::vector<std::uint8_t> storage = {});

    // Waits until every save handed to the writer is on the disk, and logs the
    // writer's failures.
    void WaitUntilWritten();
    std::size_t writesCompleted() const { return writer_.writesCompleted(); }

private:
    enum class ReadOutcome { Loaded, Missing, Unreadable };
    ReadOutcome TryLoad(Contexts& contexts, const std::string& stateName, const std::filesystem::path& file);
    void LogWriterReports();

    SaveWriter writer_;
};

} // namespace Vorek::Services::SaveLoadService
