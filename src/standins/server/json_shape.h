#pragma once

#include <cstddef>
#include <string_view>

namespace zentrail::server {

/// How deeply the arrays and objects of a JSON text nest, and how many values they hold: one for each array or object
/// and one for each comma, which leaves out at most the first value of each. Found without parsing the text.
struct Shape {
    int depth = 0;
    std::size_t values = 0;
};

/// The shape of a JSON text, which need not be valid.
Shape ShapeOf(std::string_view json);

}  // namespace zentrail::server
