/*
 * Maps short template paths to the full ones under which they are loaded. The constants leave out
 * the shared prefix; resources_controller_v1 adds it through FullPath, both to find a template and
 * to key its cached copy. Its callers therefore pass the short form.
 */
#pragma once

#include <string>
#include <string_view>

/// The paths under which the game asks for its object templates and the content registers them.
namespace zentrail::prefabs {

// Adds the prefix without looking for one, so a path must pass through here just once:
// "popup/ask_popup" becomes "kirv/prefab/popup/ask_popup".
inline std::string FullPath(std::string_view path) { return "kirv/prefab/" + std::string(path); }

// These constants are of type const char*, so == between two of them compares addresses, not text.
inline constexpr auto kLoading = "popup/loading_GUI";
inline constexpr auto kReceive = "popup/receive_GUI";
inline constexpr auto kAsk = "popup/ask_popup";
inline constexpr auto kSocialAsk = "popup/social_ask_popup";
inline constexpr auto kGameOver = "popup/game_over_GUI_popup";
// The text is a lookup key, so its spelling must stay the same as where the template is
// registered.
inline constexpr auto kChest = "popup/game_over_recieve_gui";
inline constexpr auto kPause = "popup/pause_GUI";
inline constexpr auto kHelp = "popup/help_GUI";
inline constexpr auto kLevel = "popup/level_popup";
inline constexpr auto kSettings = "popup/settings_GUI";
inline constexpr auto kShare = "popup/social_share_GUI";
inline constexpr auto kFirstBonus = "popup/first_bonus_GUI";

inline constexpr auto kHud = "racing/play_GUI";
inline constexpr auto kTutorial = "racing/tutorial";
inline constexpr auto kStartPoint = "racing/StartPoint";
inline constexpr auto kBadge = "racing/badge_sign";
inline constexpr auto kCoin = "racing/spawn/coin";
inline constexpr auto kFuel = "racing/spawn/fuel";
// Built at run time because the number varies: car 3 gives "racing/thumbnails/Car3".
inline std::string CarThumbnail(int car) { return "racing/thumbnails/Car" + std::to_string(car); }

inline constexpr auto kGoals = "effect/goals_effect";
inline constexpr auto kGoalsRemaining = "effect/goals_remaining_effect";
inline constexpr auto kNitroFlame = "effect/NO2_effect";
inline constexpr auto kEarningContainer = "effect/effect_earning_container";
inline constexpr auto kEarningText = "effect/coins/effect_coins_text";
inline constexpr auto kCoinIcon = "effect/coins/coin_effect";
inline constexpr auto kGoldIcon = "effect/gold/gold_effect";
inline constexpr auto kExpIcon = "effect/exp/exp_effect";
inline constexpr auto kFuelIcon = "effect/fuel/fuel_effect";

inline constexpr auto kAdInterstitial = "ads/interstitial";
inline constexpr auto kAdVideo = "ads/video";
inline constexpr auto kAdBanner = "ads/banner";

inline constexpr auto kDevText = "dev/track_test_txt";

/// A settings asset, whose path is used as it stands.
inline constexpr auto kCustomizationSetup = "Customization Setup";

}  // namespace zentrail::prefabs
