#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrail {

/// Why no player may go by this name, in a sentence for the player; nothing if it will do. A name must be UTF-8 and
/// free of control characters, line breaks, bidirectional controls and other invisible format characters (apart
/// from the joiners U+200C and U+200D after a drawn character), and stack at most two marks on one letter. Its length
/// is checked apart.
std::optional<std::string> ProblemWithName(std::string_view name);

/// The name as the game shows another player's: control characters and line breaks become spaces, what else
/// ProblemWithName refuses is left out, and at most 14 characters remain. A name that passes ProblemWithName and
/// the length rule comes back as it is.
std::string CleanName(std::string_view name);

/// The name for one line of a log: what CleanName would change, a backslash and every byte that is not UTF-8 are
/// escaped, as in "\n", "\u202E" or "\xFF".
std::string LoggedName(std::string_view name);

}  // namespace zentrail
