#include "engine/storage/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace zentrail {

namespace fs = std::filesystem;

namespace {

/// Marked with the game's name, so that a leftover is known to be one and nobody else's file.
constexpr std::string_view kTemporarySuffix = ".zentrail-tmp";

}  // namespace

std::string ReadFile(const fs::path& file) { return FileHandle(file, O_RDONLY).ReadToEnd(); }

void ReplaceFile(const fs::path& file, std::string_view bytes, FileAccess access) {
    const fs::path temporary = file.string() + std::string(kTemporarySuffix);
    std::error_code error;
    fs::remove(temporary, error);  // one left by a crash would keep its permissions

    FileHandle out(temporary, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::kOwnerOnly ? 0600 : 0666);
    out.Write(bytes);
    out.Sync();
    fs::rename(temporary, file, error);
    if (error) throw Error("cannot replace {}: {}", file.string(), error.message());
    FileHandle(fs::absolute(file).parent_path(), O_RDONLY).Sync();
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        if (!name.ends_with(kTemporarySuffix) || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (fs::remove(entry.path(), error)) Log::Info("Removed {}, which an interrupted save left", name);
    }
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside = file.string() + ".bad";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.{}.bad", file.string(), number);
    fs::rename(file, aside, error);
    const auto outcome = error ? "it could not be set aside" : "it is kept as " + aside.filename().string();
    Log::Error("{} is unreadable ({}); {}", file.string(), reason, outcome);
}

FileHandle::FileHandle(fs::path file, int flags, int mode)
    : file_(std::move(file)), descriptor_(open(file_.c_str(), flags | O_CLOEXEC, mode)) {
    if (descriptor_ < 0) Fail("open");
}

FileHandle::~FileHandle() { close(descriptor_); }

std::string FileHandle::ReadToEnd() {
    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (const auto count = TEMP_FAILURE_RETRY(read(descriptor_, block.data(), block.size()))) {
        if (count < 0) Fail("read");
        bytes.append(block.data(), count);
    }
    return bytes;
}

void FileHandle::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0) Fail("write");
        bytes.remove_prefix(count);
    }
}

void FileHandle::Sync() {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail("write");
}

bool FileHandle::TryLock() { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

void FileHandle::Fail(std::string_view action) const {
    const auto reason = std::generic_category().message(errno);
    throw Error("cannot {} {}: {}", action, file_.string(), reason);
}

}  // namespace zentrail
