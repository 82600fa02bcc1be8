#pragma once

// Whole-file reads and crash-safe writes of the data folder, shared by the
// preferences and the save files. Every failure comes back as a text naming the
// step, the path and the system's reason; nothing here throws or logs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Platform::Engine::Storage {

// The path in single quotes, as messages show it.
std::string Quoted(const std::filesystem::path& path);
// "cannot <step> '<path>': <reason of errno>".
std::string FailureText(std::string_view step, const std::filesystem::path& path, int errorNumber);
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Writes the bytes to `temporary` (created or truncated), flushes them to the disk
// and closes it. On failure removes it and returns false with `error`.
bool WriteDurably(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes, std::string& error);
// Flushes the folder's entries (a rename in it) to the disk.
bool SyncFolder(const std::filesystem::path& folder, std::string& error);

// Replaces `file` with the bytes so that, whenever the process stops, `file` holds
// its previous content or the new one, whole: a temporary file beside it
// (<file>.tmp), fsync, rename over `file`, fsync of the folder. Creates the folder
// when it is missing. On failure the previous file stays as it was.
bool ReplaceAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);

enum class ReadResult {
    Read,        // the bytes are the whole file
    Missing,     // no file of that name
    Unavailable, // it is there but cannot be opened or read now (permission, I/O, descriptors, not a file)
    TooLarge,    // read refused: larger than the caller accepts
};

// Reads a whole regular file of at most `maxBytes`.
ReadResult ReadWhole(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error,
                     std::size_t maxBytes);

// ReadWhole's shape, for callers that let tests put another reader in its place.
using FileReader = std::function<ReadResult(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                                            std::string& error)>;

} // namespace Vorek::Platform::Engine::Storage
