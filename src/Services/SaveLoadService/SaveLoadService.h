#pragma once

#include "Platform/Ecs/Entity.h"
#include "Services/SaveLoadService/EntityData.h"
#include "Services/SaveLoadService/ISaveLoadService.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Services/SaveLoadService/SaveWriter.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

// What a save service is built with; every member may be left empty.
struct SaveLoadServiceOptions {
    using Clock = std::chrono::steady_clock;
    // Called on the writer thread as each write starts.
    SaveWriter::WriteStartHook onWriteStart{};
    // Reads a state file whole; SaveFiles::ReadWhole when empty.
    SaveFiles::FileReader readFile{};
    // The time the retries of a failing save are measured in; the steady clock when empty.
    std::function<Clock::time_point()> now{};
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
// Loading reads the whole file before it changes anything. A file read whole that
// does not decode is corrupt: it is kept aside (the newest few kept files stay) and
// the backup is read instead; with neither the game starts from its initial state.
// A file that is there but cannot be opened or read now (no permission, an I/O
// error, no descriptors left, not a file) is not corrupt: nothing on the disk is
// renamed or replaced, the game runs without loading it, and that state is not
// saved while the file cannot be read. The saves of the state read it again, less
// and less often (as a failing write is tried again); once it reads, it is kept
// aside (the run did not load it, so it is not saved over) and once it is gone,
// saving goes on. HasWriteFailure tells the UI meanwhile. Once the file itself is
// loaded, the temporary
// files a killed write left beside it are removed; otherwise they are kept aside
// like a corrupt file, since one may hold newer progress than the backup. Classes,
// fields and contexts the file names but the game does not know are skipped with
// an error.
//
// A write that fails is logged once, with the reason; the state is then written
// again less and less often (1 s, 2 s, 4 s, ... up to 30 s between attempts) until
// a write works, which is logged too. HasWriteFailure tells the UI meanwhile.
class SaveLoadService final : public ISaveLoadService {
public:
    // The state written every half second, on pause and on quit, and read at start.
    static constexpr const char* MainState = "MainState";
    // The name under which the bug-report senders attach GetDebugSaves' bytes.
    static constexpr const char* DebugSaveDocumentName = "MainState.dat";

    // The first wait before a failed save is tried again, and the longest.
    static constexpr std::chrono::milliseconds FirstRetryDelay{1000};
    static constexpr std::chrono::milliseconds LongestRetryDelay{30000};

    explicit SaveLoadService(SaveWriter::WriteStartHook onWriteStart = {});
    explicit SaveLoadService(SaveLoadServiceOptions options);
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

    // Whether the last write of some state failed and has not worked since, or a
    // state is not saved because its file cannot be read.
    bool HasWriteFailure() override;
    // Whether saving the state waits for its file to read again or to go.
    bool IsSavingHeld(const std::string& stateName) const { return held_.count(stateName) != 0; }

private:
    using Clock = SaveLoadServiceOptions::Clock;
    enum class ReadOutcome { Loaded, Missing, Unavailable, Corrupt };
    struct WriteFailure {
        Clock::duration delay;
        Clock::time_point nextAttempt;
    };
    // A file that could not be read, with when to read it again.
    struct HeldFile {
        std::filesystem::path file;
        Clock::duration delay;
        Clock::time_point nextAttempt;
    };
    SaveFiles::ReadResult Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                               std::string& reason) const;
    ReadOutcome TryLoad(Contexts& contexts, const std::string& stateName, const std::filesystem::path& file);
    void Hold(const std::string& stateName, const std::filesystem::path& file);
    // Reads the held file of the state again when its time has come; true once the
    // state may be saved.
    bool RetryHeldRead(const std::string& stateName, HeldFile& hold);
    void TidyLeftovers(const std::filesystem::path& file, bool saveIsWhole);
    void LogWriterReports();
    Clock::time_point Now() const;

    SaveLoadServiceOptions options_;
    SaveWriter writer_;
    // States whose last write failed, with when to try again.
    std::map<std::string, WriteFailure> writeFailures_;
    // States whose file is there but could not be read: not saved over.
    std::map<std::string, HeldFile> held_;
};

} // namespace Vorek::Services::SaveLoadService
