#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentrail {

enum class FileAccess { kUsual, kOwnerOnly };

/// The whole file. Throws an error that names it.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step and waits for the disk: a crash leaves the old content or the new, never a mixture.
/// Throws an error that names it.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access = FileAccess::kUsual);

/// Removes from `folder` the temporary files of replacements that were cut off, such as by a kill. Only one program
/// may be writing in the folder meanwhile.
void RemoveLeftovers(const std::filesystem::path& folder);

/// Renames a file that cannot be read to NAME.bad, so that it is not overwritten, and logs `reason` as an error.
void SetAside(const std::filesystem::path& file, std::string_view reason);

/// An open file, which is closed with this object. What fails throws an error that names the file.
class FileHandle {
public:
    /// `flags` and `mode` are those of open(2).
    FileHandle(std::filesystem::path file, int flags, int mode = 0666);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    std::string ReadToEnd();
    void Write(std::string_view bytes);
    void Sync();

    /// False if someone else holds the lock. It lasts until the file is closed, however the process ends.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path file_;
    int descriptor_;
};

}  // namespace zentrail
