#pragma once

// Where the states lie and how their files are written and read. A state named N
// is <persistent data>/saves/N.dat; beside it N.dat.bak holds the save before the
// last one, N.dat.tmp is the save being written, and a file that was read whole
// but is not a save is kept as N.dat.corrupt-<k> (the newest few of them).

#include "Platform/Engine/Storage.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Services::SaveLoadService::SaveFiles {

inline constexpr std::size_t kMaxNameLength = 64;
// The folder of the states under the persistent data folder, and a state's file
// with its name in place of {0}.
inline constexpr std::string_view SavesFolder = "/saves";
inline constexpr std::string_view StateFilePattern = "/saves/{0}.dat";
// Larger files are not read: no state of the game comes near this.
inline constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
// Files kept aside per name: the newest are kept, older ones removed.
inline constexpr std::size_t kKeptAsideLimit = 3;

// A state name that stays inside the saves folder: 1 to 64 ASCII letters, digits,
// '_' and '-'.
bool IsPlainName(std::string_view name);
std::string RefusedNameText(std::string_view name);

std::filesystem::path Folder(const std::filesystem::path& persistentDataPath);
std::filesystem::path FileOf(const std::filesystem::path& persistentDataPath, std::string_view stateName);
std::filesystem::path BackupOf(const std::filesystem::path& file);
// The temporary files a write makes beside the file: the new bytes, and the second
// name of the previous save on its way to becoming the backup.
std::filesystem::path TemporaryOf(const std::filesystem::path& file);
std::filesystem::path BackupTemporaryOf(const std::filesystem::path& file);

// Replaces `file` with the bytes so that, whenever the process stops, `file` holds
// either its previous content or the new one, whole: the bytes go to a temporary
// file that is flushed to the disk, the previous file is kept as the backup, the
// temporary file is renamed over the old one and the folder is flushed. Creates the
// folder when it is missing. On failure returns false with `error` naming the step,
// and leaves the previous file in place.
bool WriteAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);

using ReadResult = Platform::Engine::Storage::ReadResult;
using FileReader = Platform::Engine::Storage::FileReader;
// Reads a whole state file (at most kMaxFileBytes).
ReadResult ReadWhole(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error);

// Renames the file to <file>.corrupt-<k>, k one more than the highest kept, then
// removes the oldest kept beyond kKeptAsideLimit. Returns the new path, or an empty
// one with `error` (the file is then where it was).
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string& error);
// The files kept aside for `file`, oldest first.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file);

} // namespace Vorek::Services::SaveLoadService::SaveFiles
