#pragma once

#include <algorithm>
#include <iterator>
#include <memory>

namespace zentrail {

/// Whether the table has a row of that number.
bool IsIndexOf(int index, const auto& table) { return index >= 0 && index < std::ssize(table); }

/// The first row whose `field` equals `key`, or null.
auto* FindRow(auto& table, auto field, const auto& key) {
    const auto row = std::ranges::find(table, key, field);
    return row != table.end() ? std::to_address(row) : nullptr;
}

}  // namespace zentrail
