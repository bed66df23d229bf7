/*
 * Counts nesting and values in one pass over the characters, skipping whatever stands inside
 * strings.
 */
#include "standins/server/json_shape.h"

#include <algorithm>

namespace zentrail::server {

Shape ShapeOf(std::string_view json) {
    Shape shape;
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : json) {
        if (in_string) {
            // Uses the flag left by the previous character, so a quote after one backslash does
            // not end the string, but a quote after two does.
            in_string = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            shape.depth = std::max(shape.depth, ++depth);
            ++shape.values;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',') {
            ++shape.values;
        }
    }
    return shape;
}

}  // namespace zentrail::server
