#pragma once

/// The scenes that are not tracks. The first four come before those, in the order of their build indexes.
namespace zentrail::scene_names {

inline constexpr auto kRouter = "Router";
inline constexpr auto kPolicy = "Policy";
inline constexpr auto kName = "Name";
inline constexpr auto kHome = "Home";

/// The authoring screen for paints and wheels, which no player ever sees.
inline constexpr auto kCustomization = "Customization";

}  // namespace zentrail::scene_names
