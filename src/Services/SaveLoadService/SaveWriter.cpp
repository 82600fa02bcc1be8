/*
 * Moves save writes off the caller's thread: Submit queues a job, and Run, on the single writer
 * thread, takes jobs from the front, writes each one and leaves outcomes, a counter and a reusable
 * buffer behind. The queue, the flags and these results are guarded by one mutex. wake_ signals
 * that there is work or a stop, idle_ that nothing is left.
 */
#include "Services/SaveLoadService/SaveWriter.h"

#include "Services/SaveLoadService/SaveFiles.h"

#include <algorithm>

namespace Vorek::Services::SaveLoadService {

// thread_ is the last member declared, so the mutex, queue and condition variables that Run uses
// exist before the thread starts.
SaveWriter::SaveWriter(WriteStartHook onWriteStart)
    : onWriteStart_(std::move(onWriteStart)), thread_([this] { Run(); })
{
}

SaveWriter::~SaveWriter()
{
    {
        // Set under the lock, or the thread could test its wait condition, miss the change and
        // sleep through the notify.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Run returns only once waiting_ is empty, so the join also waits for queued writes.
    thread_.join();
}

void SaveWriter::Submit(std::filesystem::path file, std::string stateName, std::vector<std::uint8_t> bytes)
{
    {
        std::lock_guard lock(mutex_);
        bool replaced = false;
        for (Job& job : waiting_) {
            if (job.file == file) {
                job.bytes.swap(bytes);
                job.stateName = std::move(stateName);
                replaced = true;
                break;
            }
        }
        if (!replaced) waiting_.push_back({std::move(file), std::move(stateName), std::move(bytes)});
    }
    wake_.notify_one();
    // The replaced bytes, if any, are freed here, outside the lock.
}

void SaveWriter::Flush()
{
    std::unique_lock lock(mutex_);
    // writing_ is needed because the job being written has already left waiting_.
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes()
{
    std::lock_guard lock(mutex_);
    std::vector<Outcome> outcomes;
    outcomes.swap(outcomes_);
    return outcomes;
}

std::vector<std::uint8_t> SaveWriter::TakeSpareBuffer()
{
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> spare;
    spare.swap(spare_);
    return spare;
}

std::size_t SaveWriter::writesCompleted() const
{
    std::lock_guard lock(mutex_);
    return writesCompleted_;
}

void SaveWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            // Stopping with nothing left to write.
            idle_.notify_all();
            return;
        }
        Job job = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        writing_ = true;
        // The disk write runs unlocked, so Submit never waits for it.
        lock.unlock();

        if (onWriteStart_) onWriteStart_(job.file);
        std::string error;
        const bool written = SaveFiles::WriteAtomically(job.file, job.bytes, error);

        lock.lock();
        writing_ = false;
        // Keeps the larger buffer, which spares later saves from growing one again.
        if (job.bytes.capacity() > spare_.capacity()) spare_ = std::move(job.bytes);
        const auto failed = std::find(failing_.begin(), failing_.end(), job.file);
        if (written) {
            ++writesCompleted_;
            if (failed != failing_.end()) {
                failing_.erase(failed);
                outcomes_.push_back({std::move(job.stateName), true, {}});
            }
        } else {
            if (failed == failing_.end()) failing_.push_back(job.file);
            outcomes_.push_back({std::move(job.stateName), false, std::move(error)});
        }
        if (waiting_.empty()) idle_.notify_all();
    }
}

} // namespace Vorek::Services::SaveLoadService
