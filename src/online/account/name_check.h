#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrail {

/// Why no player may go by this name, in a sentence for the player; nothing if it will do. A name must be UTF-8,
/// show something, and be free of control characters, line breaks, bidirectional controls and other invisible
/// format characters (apart from the joiners U+200C and U+200D after a drawn character, and the tags of an emoji
/// tag sequence such as a flag of England), and stack at most four marks on one letter. Its length is checked apart.
std::optional<std::string> ProblemWithName(std::string_view name);

/// The name as the game shows another player's: control characters and line breaks become spaces, what else
/// ProblemWithName refuses in a single character is left out, and at most 14 characters remain. A name that passes
/// ProblemWithName and the length rule comes back as it is, and so does one that shows nothing.
std::string CleanName(std::string_view name);

/// The name for one line of a log, with what ProblemWithName refuses escaped, as in "\n", "\u202E" or "\xFF" for a
/// byte that is not UTF-8; all of it when it shows nothing. The rest, a backslash too, is as it is.
std::string LoggedName(std::string_view name);

}  // namespace zentrail
