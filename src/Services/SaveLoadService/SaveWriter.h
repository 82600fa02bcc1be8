#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Vorek::Services::SaveLoadService {

// Writes save files on a thread of its own, so a frame only hands the bytes over.
// A save handed over while an earlier one of the same file still waits replaces
// the waiting bytes; the file being written is finished first. Each failure, and
// the first write of a file that works again after one, is kept as an outcome for
// the main thread to take. The destructor writes what still waits.
class SaveWriter {
public:
    // Called on the writer thread as each write starts; lets tests hold the writer.
    using WriteStartHook = std::function<void(const std::filesystem::path& file)>;

    explicit SaveWriter(WriteStartHook onWriteStart = {});
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // `stateName` names the save in failure texts.
    void Submit(std::filesystem::path file, std::string stateName, std::vector<std::uint8_t> bytes);
    // Returns once everything handed over so far is written or has failed.
    void Flush();
    // The buffer of a save already written, to be filled again; empty when there is none.
    std::vector<std::uint8_t> TakeSpareBuffer();
    struct Outcome {
        std::string stateName;
        bool written = false; // true: the file is written again after a failure
        std::string error;    // why the write failed
    };
    // The outcomes since the last call, in the order they happened.
    std::vector<Outcome> TakeOutcomes();
    // Files written whole since the start.
    std::size_t writesCompleted() const;

private:
    struct Job {
        std::filesystem::path file;
        std::string stateName;
        std::vector<std::uint8_t> bytes;
    };
    void Run();

    WriteStartHook onWriteStart_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> waiting_; // at most one per file, in the order first handed over
    bool writing_ = false;
    bool stopping_ = false;
    std::size_t writesCompleted_ = 0;
    std::vector<Outcome> outcomes_;
    std::vector<std::filesystem::path> failing_; // files whose last write failed
    std::vector<std::uint8_t> spare_;
    std::thread thread_;
};

} // namespace Vorek::Services::SaveLoadService
