#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "foundation/records/binary_serializer.h"

namespace zentrail {

/// The file in the data folder that keeps one mode's results; `title` opens its error messages.
template <nrbf::Record Data>
struct RecordFile {
    std::string_view name;
    std::string_view title;

    /// A file that is missing, or is unreadable and has been set aside, starts again as an empty record.
    Data Load() const {
        try {
            if (DataFolder::Exists(name)) return BinarySerializer::Deserialize<Data>(name).value_or(Data());
        } catch (const Error& error) {
            DataFolder::SetAside(name, fmt::format("{} can not be loaded! {}", title, error.what()));
        }
        Save(Data());
        return Data();
    }

    void Save(const Data& data) const {
        DataFolder::Write(name, nrbf::Write(data), fmt::format("{} can not be saved!", title));
    }
};

}  // namespace zentrail
