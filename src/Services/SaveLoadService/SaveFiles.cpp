#include "Services/SaveLoadService/SaveFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace Vorek::Services::SaveLoadService::SaveFiles {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path)
{
    // Built piece by piece: GCC 12 misreads "'" + string at -O3 (-Wrestrict).
    std::string text(1, '\'');
    text += path.string();
    text += '\'';
    return text;
}

bool Fail(std::string& error, const std::string& step, const fs::path& path, int number)
{
    error = "cannot " + step + " " + Quoted(path) + ": " + std::strerror(number);
    return false;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix)
{
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

bool SyncFolder(const fs::path& folder, std::string& error)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Fail(error, "open the folder", folder, errno);
    const bool synced = ::fsync(descriptor) == 0;
    const int number = errno;
    ::close(descriptor);
    return synced || Fail(error, "flush the folder", folder, number);
}

} // namespace

bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name) {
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

fs::path Folder(const fs::path& persistentDataPath) { return persistentDataPath / SavesFolder.substr(1); }

fs::path FileOf(const fs::path& persistentDataPath, std::string_view stateName)
{
    std::string relative(StateFilePattern.substr(1));
    relative.replace(relative.find("{0}"), 3, stateName);
    return persistentDataPath / relative;
}

fs::path BackupOf(const fs::path& file) { return WithSuffix(file, ".bak"); }

bool WriteAtomically(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error)
{
    const fs::path folder = file.parent_path();
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) return Fail(error, "create the folder", folder, code.value());

    const fs::path temporary = WithSuffix(file, ".tmp");
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Fail(error, "create", temporary, errno);
    if (!WriteAll(descriptor, bytes)) {
        const int number = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Fail(error, "write", temporary, number);
    }
    if (::fsync(descriptor) != 0) {
        const int number = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Fail(error, "flush", temporary, number);
    }
    if (::close(descriptor) != 0) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "close", temporary, number);
    }

    // The previous save becomes the backup. A second name for it is made first and
    // renamed over the old backup, so the file itself never goes missing; where the
    // file system has no second names, the file is renamed instead, and a start that
    // finds only the backup reads it.
    const fs::path backup = BackupOf(file);
    const fs::path backupTemporary = WithSuffix(file, ".bak.tmp");
    ::unlink(backupTemporary.c_str());
    if (::link(file.c_str(), backupTemporary.c_str()) == 0) {
        if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
            const int number = errno;
            ::unlink(backupTemporary.c_str());
            ::unlink(temporary.c_str());
            return Fail(error, "keep the previous save as", backup, number);
        }
    } else if (errno != ENOENT) {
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
    return SyncFolder(folder, error);
}

ReadResult ReadWhole(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error)
{
    bytes.clear();
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        Fail(error, "open", file, errno);
        return ReadResult::Failed;
    }
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        Fail(error, "read the size of", file, errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        error = Quoted(file) + " is not a file";
        return ReadResult::Failed;
    }
    if (static_cast<std::uint64_t>(status.st_size) > kMaxFileBytes) {
        error = Quoted(file) + " holds " + std::to_string(status.st_size) + " bytes, more than a save can";
        return ReadResult::Failed;
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            Fail(error, "read", file, errno);
            return ReadResult::Failed;
        }
        if (step == 0) break; // shorter than it was a moment ago
        done += static_cast<std::size_t>(step);
    }
    bytes.resize(done);
    return ReadResult::Read;
}

fs::path KeepAside(const fs::path& file, std::string& error)
{
    for (int k = 1; k <= 100000; ++k) {
        const fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(k));
        std::error_code code;
        if (fs::exists(fs::symlink_status(aside, code))) continue;
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            Fail(error, "keep aside", file, errno);
            return {};
        }
        return aside;
    }
    error = "no free name to keep " + Quoted(file) + " aside";
    return {};
}

} // namespace Vorek::Services::SaveLoadService::SaveFiles
