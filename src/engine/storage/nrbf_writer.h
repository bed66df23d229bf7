#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentrail::nrbf {

struct Value;

/// An object of one of the game's own classes, about to be written.
struct Instance {
    std::string_view class_name;
    std::vector<std::string_view> names;
    std::vector<Value> values;
};

/// A list of objects of one class or, without a class name, of strings.
struct List {
    std::string_view item_class;
    std::vector<Value> items;
};

/// A member of an object or an item of a list.
struct Value {
    std::variant<bool, std::int32_t, float, std::string_view, Instance, List> held;
};

/// The bytes of an MS-NRBF file that holds `root`.
std::string WriteGraph(const Instance& root);

}  // namespace zentrail::nrbf
