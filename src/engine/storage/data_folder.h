#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace zentrail {

/// The folder of the player's files, which one game at a time may use. Where a function takes a `file`, that is a
/// name in the folder or a whole path.
class DataFolder {
public:
    /// Another game or server holds the folder.
    struct InUse : Error {
        using Error::Error;
    };

    /// Makes and locks the folder; throws if it cannot be written or another game has it.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    /// Waits until everything is on disk.
    ~DataFolder();

    static const std::filesystem::path& Path();
    /// The path of a file directly in the folder; throws for a name that would lead anywhere else.
    static std::filesystem::path Path(std::string_view name);

    /// These see a write at once, even if it has not reached the disk. `Read` throws an error that names the file.
    static bool Exists(const std::filesystem::path& file);
    static std::string Read(const std::filesystem::path& file);

    /// Returns at once; the writer thread replaces the file atomically and logs a failure.
    static void Write(const std::filesystem::path& file, std::string bytes);
    /// The same, but the line about a failure opens with `complaint`.
    static void Write(const std::filesystem::path& file, std::string bytes, std::string complaint);
    /// The same, but the bytes too are made on the writer thread.
    static void Write(const std::filesystem::path& file, std::function<std::string()> make_bytes);

    /// Waits until everything is on disk.
    static void Flush();

    /// Renames a file that cannot be read to NAME.bad, after any write to it, and logs `reason` as an error.
    static void SetAside(const std::filesystem::path& file, std::string_view reason);
};

}  // namespace zentrail
