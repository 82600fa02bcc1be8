/*
 * Names a folder from the prefix, the process id and a running counter, then recreates it empty.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace Vorek::Testing {

std::filesystem::path FreshTempFolder(std::string_view prefix)
{
    // Atomic, so calls from several threads still get different numbers.
    static std::atomic<int> counter{0};
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so an earlier run may have left a folder of this name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace Vorek::Testing
