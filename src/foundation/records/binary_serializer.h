#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/error.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"

namespace zentrail {

/// Keeps one record per file; `nrbf::Record` says how a class becomes one. A bare name means the data folder.
class BinarySerializer {
public:
    static void Serialize(const nrbf::Record auto& record, const std::filesystem::path& file) {
        DataFolder::Write(file, nrbf::Write(record));
    }

    static void Serialize(const nrbf::Record auto& record, const std::filesystem::path& folder, std::string_view name) {
        Serialize(record, folder / name);
    }

    /// Empty if the file holds the null graph. Throws if it is missing or holds anything but a T.
    template <nrbf::Record T>
    static std::optional<T> Deserialize(const std::filesystem::path& file) {
        return nrbf::Read<T>(DataFolder::Read(file));
    }

    template <nrbf::Record T>
    static std::optional<T> Deserialize(const std::filesystem::path& folder, std::string_view name) {
        return Deserialize<T>(folder / name);
    }

    /// The stored record, or an empty one if there is none. A file that cannot be read is set aside as NAME.bad.
    template <nrbf::Record T>
    static T LoadOrSetAside(const std::filesystem::path& file) {
        if (!DataFolder::Exists(file)) return T();
        try {
            return Deserialize<T>(file).value_or(T());
        } catch (const Error& error) {
            DataFolder::SetAside(file, error.what());
            return T();
        }
    }
};

}  // namespace zentrail
