#pragma once

// A fresh, empty folder under the system's temporary folder, unique to this test
// process and call; the caller removes it.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Vorek::Testing {

std::filesystem::path FreshTempFolder(std::string_view prefix);

} // namespace Vorek::Testing
