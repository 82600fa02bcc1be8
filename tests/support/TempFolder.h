#pragma once

// A fresh, empty folder under the system's temporary folder, unique to this test
// process and call; the caller removes it.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Vorek::Testing {

inline std::filesystem::path FreshTempFolder(std::string_view prefix)
{
    static std::atomic<int> counter{0};
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace Vorek::Testing
