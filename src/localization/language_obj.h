#pragma once

#include <string>

namespace zentrail {

/// One row of the language table, such as {"German", "Deutsch", "DE"}.
struct language_obj {
    std::string language_id;

    /// What the language calls itself.
    std::string name;

    /// The game's own short name, which follows no standard: Portuguese is "PO".
    std::string country_code;
};

}  // namespace zentrail
