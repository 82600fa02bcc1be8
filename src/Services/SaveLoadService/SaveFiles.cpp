/*
 * Turns a state name into paths under the persistent data folder and does the file work of saving
 * and loading there. A write goes through a temporary file and a backup before the new bytes take
 * the final name; a read is passed to the storage layer with a size limit. Files set aside carry a
 * number, and listing them, picking the next one and dropping the oldest rest on one scan of the
 * folder. No state is held between calls: what the folder contains decides each result.
 */
#include "Services/SaveLoadService/SaveFiles.h"

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace Vorek::Services::SaveLoadService::SaveFiles {

namespace fs = std::filesystem;
namespace Storage = Platform::Engine::Storage;

namespace {

constexpr std::string_view kAsideMark = ".corrupt-";

// Returns false in every case, so a failed step can report and leave in one statement. The error
// number is a parameter because clean-up calls made before this one may overwrite errno.
bool Fail(std::string& error, std::string_view step, const fs::path& path, int number)
{
    error = Storage::FailureText(step, path, number);
    return false;
}

// The files <file>.corrupt-<k> with their k, lowest k first.
std::vector<std::pair<std::uint64_t, fs::path>> NumberedAside(const fs::path& file)
{
    std::vector<std::pair<std::uint64_t, fs::path>> found;
    const std::string prefix = file.filename().string() + std::string(kAsideMark);
    std::error_code code;
    fs::directory_iterator it(file.parent_path(), code);
    // A folder that is missing or cannot be listed counts as holding none, so numbering then
    // starts at 1.
    if (code) return found;
    for (const fs::directory_iterator end; it != end; it.increment(code)) {
        if (code) break;
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        std::uint64_t k = 0;
        const auto [last, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
        // The whole rest of the name must be a number that fits 64 bits: "corrupt-12" gives 12,
        // while "corrupt-12.tmp" and "corrupt-x" are passed over.
        if (problem != std::errc{} || last != digits.data() + digits.size()) continue;
        found.emplace_back(k, it->path());
    }
    // Ordered by number, not by text, which would put 10 before 9.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name) {
        // Neither '/' nor '.' passes, so a name cannot form a path such as "../x".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string RefusedNameText(std::string_view name)
{
    return "Refused the save name '" + std::string(name) +
           "': a save name is 1 to 64 letters, digits, '_' or '-'.";
}

// The leading slash is cut because joining an absolute path discards the left side: "/data" /
// "/saves" would be "/saves".
fs::path Folder(const fs::path& persistentDataPath) { return persistentDataPath / SavesFolder.substr(1); }

fs::path FileOf(const fs::path& persistentDataPath, std::string_view stateName)
{
    std::string relative(StateFilePattern.substr(1));
    relative.replace(relative.find("{0}"), 3, stateName);
    return persistentDataPath / relative;
}

fs::path BackupOf(const fs::path& file) { return Storage::WithSuffix(file, ".bak"); }
fs::path TemporaryOf(const fs::path& file) { return Storage::WithSuffix(file, ".tmp"); }
fs::path BackupTemporaryOf(const fs::path& file) { return Storage::WithSuffix(file, ".bak.tmp"); }

bool WriteAtomically(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error)
{
    const fs::path folder = file.parent_path();
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) return Fail(error, "create the folder", folder, code.value());

    // It lies in the same folder as the file, since rename cannot cross file systems.
    const fs::path temporary = TemporaryOf(file);
    if (!Storage::WriteDurably(temporary, bytes, error)) return false;

    // The previous save becomes the backup. A second name for it is made first and
    // renamed over the old backup, so the file itself never goes missing; where the
    // file system has no second names, the file is renamed instead, and a start that
    // finds only the backup reads it.
    const fs::path backup = BackupOf(file);
    // A leftover under this name would make link fail with EEXIST, so it is removed first.
    const fs::path backupTemporary = BackupTemporaryOf(file);
    ::unlink(backupTemporary.c_str());
    if (::link(file.c_str(), backupTemporary.c_str()) == 0) {
        if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
            // Taken before the unlinks, which may change errno.
            const int number = errno;
            ::unlink(backupTemporary.c_str());
            ::unlink(temporary.c_str());
            return Fail(error, "keep the previous save as", backup, number);
        }
    } else if (errno != ENOENT) {
        // ENOENT means there is no previous save to keep, as on a first write.
        if (::rename(file.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
            const int number = errno;
            ::unlink(temporary.c_str());
            return Fail(error, "keep the previous save as", backup, number);
        }
    }

    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "replace", file, number);
    }
    // The renames are sure to outlast a power cut only once the folder itself is flushed.
    return Storage::SyncFolder(folder, error);
}

ReadResult ReadWhole(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error)
{
    return Storage::ReadWhole(file, bytes, error, kMaxFileBytes);
}

std::vector<fs::path> KeptAside(const fs::path& file)
{
    std::vector<fs::path> paths;
    for (auto& [k, path] : NumberedAside(file)) paths.push_back(std::move(path));
    return paths;
}

fs::path KeepAside(const fs::path& file, std::string& error)
{
    const auto kept = NumberedAside(file);
    // The list is sorted, so its last entry has the highest number: 2, 3 and 5 give 6, and gaps
    // stay unfilled.
    const std::uint64_t next = kept.empty() ? 1 : kept.back().first + 1;
    const fs::path aside = Storage::WithSuffix(file, std::string(kAsideMark) + std::to_string(next));
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        Fail(error, "keep aside", file, errno);
        return {};
    }
    // The newest are what a player or a bug report may still want; the oldest go.
    const std::size_t total = kept.size() + 1;
    // With 1, 2 and 3 kept and 4 just added, total is 4 and only 1 goes. Adding the limit to i
    // avoids the unsigned wrap that total - kKeptAsideLimit would give for a short list.
    for (std::size_t i = 0; i + kKeptAsideLimit < total; ++i) {
        // A failed removal does not undo the rename; the file is listed again, and tried again,
        // next time.
        std::error_code ignored;
        fs::remove(kept[i].second, ignored);
    }
    return aside;
}

} // namespace Vorek::Services::SaveLoadService::SaveFiles
