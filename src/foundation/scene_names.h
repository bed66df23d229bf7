#pragma once

/// The four scenes that come before the tracks, in the order of their build indexes.
namespace zentrail::scene_names {

inline constexpr auto kRouter = "Router";
inline constexpr auto kPolicy = "Policy";
inline constexpr auto kName = "Name";
inline constexpr auto kHome = "Home";

}  // namespace zentrail::scene_names
