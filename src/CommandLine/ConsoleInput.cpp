/*
 * Passes lines from a blocking reader thread to a polling caller through a mutex-guarded queue, so
 * the caller does not wait for input.
 */
#include "CommandLine/ConsoleInput.h"

#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

namespace Vorek::CommandLine {

// Owned jointly by the object and the thread, so a detached reader can outlive the object and
// still write here.
struct ConsoleInput::Shared {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool ended = false;
    std::thread reader;
};

ConsoleInput::ConsoleInput(std::istream& in) : shared_(std::make_shared<Shared>())
{
    shared_->reader = std::thread([shared = shared_, &in] {
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() > kMaxLineBytes) line.resize(kMaxLineBytes);
            std::lock_guard lock(shared->mutex);
            shared->lines.push_back(std::move(line));
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
    });
    if (&in == &std::cin) shared_->reader.detach();
}

ConsoleInput::~ConsoleInput()
{
    if (shared_->reader.joinable()) shared_->reader.join();
}

std::vector<std::string> ConsoleInput::TakeLines()
{
    std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->lines, {});
}

bool ConsoleInput::ended() const
{
    std::lock_guard lock(shared_->mutex);
    // Lines still queued hold back the end, so a caller that stops on it misses none.
    return shared_->ended && shared_->lines.empty();
}

} // namespace Vorek::CommandLine
