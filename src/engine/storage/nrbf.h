#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/nrbf_reader.h"
#include "engine/storage/nrbf_writer.h"

namespace zentrail::nrbf {

/// A class that is stored in the MS-NRBF format. It lists its stored name and members once:
///
///     static constexpr std::string_view kClassName = "Garage+Car";
///     static void Members(auto& self, auto&& member) {
///         member("name", self.name);
///         member("paints", self.paints);
///     }
///
/// A member is a bool, int, float, string or record, or a vector of strings or of records.
template <class T>
concept Record = requires {
    T::kClassName;
};

namespace detail {

template <class T>
Value ToValue(const std::vector<T>& items);
template <class T>
void FromValue(Reader& reader, Reader::Value value, std::vector<T>& items);

template <class T>
Value ToValue(const T& member) {
    if constexpr (Record<T>) {
        Instance instance{T::kClassName, {}, {}};
        T::Members(member, [&](std::string_view name, const auto& inner) {
            instance.names.push_back(name);
            instance.values.push_back(ToValue(inner));
        });
        return {std::move(instance)};
    } else {
        return {member};
    }
}

template <class T>
Value ToValue(const std::vector<T>& items) {
    static_assert(Record<T> || std::is_same_v<T, std::string>, "a stored list holds records or strings");
    List list;
    if constexpr (Record<T>) list.item_class = T::kClassName;
    for (const auto& item : items) list.items.push_back(ToValue(item));
    return {std::move(list)};
}

template <class T>
void FromValue(Reader& reader, Reader::Value value, T& member) {
    if constexpr (Record<T>) {
        reader.ExpectClass(value, T::kClassName);
        T::Members(member,
                   [&](std::string_view name, auto& inner) { FromValue(reader, reader.Member(value, name), inner); });
    } else {
        reader.Get(value, member);
    }
}

/// Null records are left out. Null strings keep their place, since lists of strings may run in parallel.
template <class T>
void FromValue(Reader& reader, Reader::Value value, std::vector<T>& items) {
    items.clear();
    for (const auto item : reader.Items(value)) {
        if (!Record<T> || !Reader::IsNull(item)) FromValue(reader, item, items.emplace_back());
    }
}

}  // namespace detail

/// The bytes of a file that holds `record`.
template <Record T>
std::string Write(const T& record) {
    return WriteGraph(std::get<Instance>(detail::ToValue(record).held));
}

/// The record in `bytes`, or nothing if they hold the null graph. Throws Error if they hold anything but a T.
template <Record T>
std::optional<T> Read(std::string_view bytes) {
    Reader reader(bytes);
    if (Reader::IsNull(reader.Root())) return std::nullopt;
    T record;
    detail::FromValue(reader, reader.Root(), record);
    return record;
}

}  // namespace zentrail::nrbf
