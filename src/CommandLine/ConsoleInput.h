#pragma once

// Lines of a console on a stream (standard input): a reader thread hands each line to
// the main thread, which takes them once a frame. The end of the stream ends the
// reading, not the game.

#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::CommandLine {

class ConsoleInput {
public:
    explicit ConsoleInput(std::istream& in);
    // Waits for the reader, unless it reads standard input (a blocked read there is left
    // to the end of the process).
    ~ConsoleInput();
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;

    // The lines read since the last call, oldest first.
    std::vector<std::string> TakeLines();
    // Whether the stream ended and every line was taken.
    bool ended() const;

    // The longest line taken; the rest of a longer one is dropped.
    static constexpr std::size_t kMaxLineBytes = 4096;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace Vorek::CommandLine
