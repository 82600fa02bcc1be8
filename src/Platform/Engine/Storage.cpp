/*
 * Reads and replaces whole files through POSIX descriptors. ReplaceAtomically makes the folder,
 * has WriteDurably fill a sibling temporary file, renames it over the target and ends with
 * SyncFolder; that order is what keeps the target whole. ReadWhole takes the size first and then
 * fills a buffer of that size. System call failures become text in Fail, so errno has to be copied
 * before any cleanup call that could overwrite it.
 */
#include "Platform/Engine/Storage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace Vorek::Platform::Engine::Storage {

namespace fs = std::filesystem;

namespace {

// The result is false in every case, so a bool function can report and leave in one return
// statement; ReadWhole ignores it and returns its own result.
bool Fail(std::string& error, std::string_view step, const fs::path& path, int number)
{
    error = FailureText(step, path, number);
    return false;
}

// One write may take fewer bytes than offered, so the loop goes on from where it stopped: of 10
// bytes, if 6 are taken, the next call offers the 4 from offset 6. An empty span succeeds without
// a call. On false, errno still holds the reason.
bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            // A signal came before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

} // namespace

std::string Quoted(const fs::path& path)
{
    // Built piece by piece: GCC 12 misreads "'" + string at -O3 (-Wrestrict).
    std::string text(1, '\'');
    text += path.string();
    text += '\'';
    return text;
}

std::string FailureText(std::string_view step, const fs::path& path, int errorNumber)
{
    std::string text = "cannot ";
    text += step;
    text += ' ';
    text += Quoted(path);
    text += ": ";
    text += std::strerror(errorNumber);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix)
{
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool WriteDurably(const fs::path& temporary, std::span<const std::uint8_t> bytes, std::string& error)
{
    // O_TRUNC drops what an interrupted earlier write may have left under this name.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Fail(error, "create", temporary, errno);
    if (!WriteAll(descriptor, bytes)) {
        // Saved first, because close and unlink may set errno themselves.
        const int number = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Fail(error, "write", temporary, number);
    }
    // Must come before the caller's rename; otherwise the new name could reach the disk ahead of
    // the content it points to.
    if (::fsync(descriptor) != 0) {
        const int number = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Fail(error, "flush", temporary, number);
    }
    // Close can still report a write error. The descriptor is not closed a second time after a
    // failure.
    if (::close(descriptor) != 0) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "close", temporary, number);
    }
    return true;
}

bool SyncFolder(const fs::path& folder, std::string& error)
{
    // A bare name such as "a.sav" has an empty parent path, which open would reject; "." is the
    // same folder.
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Fail(error, "open the folder", name, errno);
    const bool synced = ::fsync(descriptor) == 0;
    // Meaningful only when the flush failed, but taken here because close may change it.
    const int number = errno;
    ::close(descriptor);
    return synced || Fail(error, "flush the folder", name, number);
}

bool ReplaceAtomically(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& error)
{
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        // The error_code overload reports instead of throwing, and a folder that already exists is
        // no error.
        std::error_code code;
        fs::create_directories(folder, code);
        if (code) return Fail(error, "create the folder", folder, code.value());
    }
    // "a.sav" becomes "a.sav.tmp" in the same folder, since rename cannot move a file across file
    // systems.
    const fs::path temporary = WithSuffix(file, ".tmp");
    if (!WriteDurably(temporary, bytes, error)) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int number = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "replace", file, number);
    }
    return SyncFolder(folder, error);
}

// Any result but Read leaves `bytes` empty; Missing leaves `error` untouched.
ReadResult ReadWhole(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error, std::size_t maxBytes)
{
    bytes.clear();
    // Not blocking: a FIFO would wait for a writer before the check below sees it is no
    // file. Reads of a regular file are never held up by it.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        // ENOTDIR: a file stands where a folder of the path should be, so no file can be there.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        Fail(error, "open", file, errno);
        return ReadResult::Unavailable;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        Fail(error, "read the size of", file, errno);
        return ReadResult::Unavailable;
    }
    if (!S_ISREG(status.st_mode)) {
        error = Quoted(file) + " is not a file";
        return ReadResult::Unavailable;
    }
    // Checked before the buffer is sized, so a huge file costs no memory. A file of exactly
    // `maxBytes` is accepted.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        error = Quoted(file) + " holds " + std::to_string(status.st_size) + " bytes, more than " +
                std::to_string(maxBytes);
        return ReadResult::TooLarge;
    }
    // An empty file skips the loop and counts as Read. Bytes appended after the size was taken are
    // not read.
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            const int number = errno;
            bytes.clear();
            Fail(error, "read", file, number);
            return ReadResult::Unavailable;
        }
        if (step == 0) {
            // Cut shorter while it was read: what is on the disk now is not what was asked for.
            bytes.clear();
            error = Quoted(file) + " changed while it was read";
            return ReadResult::Unavailable;
        }
        done += static_cast<std::size_t>(step);
    }
    return ReadResult::Read;
}

} // namespace Vorek::Platform::Engine::Storage
