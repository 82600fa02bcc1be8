#pragma once

// The check of `vorek --validate DIR`: reads a content folder as the game reads it at
// its start (the view templates the content describes, every configuration asset with
// the story, and the localization table) and prints every fault, each naming its file
// and the field, line or node where it lies.

#include <filesystem>
#include <iosfwd>

namespace Vorek::CommandLine {

// The exit code of content with faults.
inline constexpr int kContentFaultsExitCode = 1;

// Prints every fault of `folder` to `out`, then the verdict; 0 when the content is
// sound, kContentFaultsExitCode otherwise. The view templates are made in the installed
// engine, or in one made for the check over `dataFolder` (which it only reads).
int ValidateContent(const std::filesystem::path& folder, const std::filesystem::path& dataFolder, std::ostream& out);

} // namespace Vorek::CommandLine
