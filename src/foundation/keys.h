/*
 * Names every preference key in one place, as constants for single values and as functions for
 * values kept per track, car, offer or scene. A constant may be renamed freely, but a changed
 * string no longer finds what players have already stored. The functions append their argument to
 * a fixed prefix, or put it before a fixed suffix, and neither check nor pad it. What a missing
 * key means is decided by the code that reads it.
 */
#pragma once

#include <string>

/// The keys of the preference store. Saved games depend on their exact spelling.
namespace zentrail::keys {

// Wallet
inline constexpr auto kCoins = "Coins";
inline constexpr auto kBars = "Bars";
inline constexpr auto kExperience = "Experience";
inline constexpr auto kPlayerLevel = "PlayerLevel";
inline constexpr auto kUnclaimedCoins = "UnclaimedCoins";
// The suffix belongs to the stored key. game_controller reads a missing value as 2 charges.
inline constexpr auto kNitroCharges = "NO2_amount_444";

// Settings
inline constexpr auto kLanguage = "SETTING_LANGUAGE";
inline constexpr auto kMusicVolume = "MusicVolume";
inline constexpr auto kEngineVolume = "EngineVolume";
inline constexpr auto kNotifications = "Notifications";
inline constexpr auto kChampionshipDifficulty = "ChampionshipDifficulty";
// The offer comes first and no separator is added, so "like" gives "likesocial_mark".
inline std::string SocialMark(const std::string& offer) { return offer + "social_mark"; }

// Start-up and account
inline constexpr auto kPolicyAccepted = "PolicyAccepted";
inline constexpr auto kUserName = "UserName";
inline constexpr auto kGameCenterEnabled = "GameCenterEnabled";
inline constexpr auto kLoggedFirstLevels = "LoggedFirstLevels";
// Name and string differ here, and the string is the one that counts.
inline constexpr auto kUpgradesMigrated = "Build128Update";
inline constexpr auto kApiUsername = "api_username";
inline constexpr auto kApiPassword = "api_password";
// An empty or missing value makes fb::is_need_login true.
inline constexpr auto kSocialUserId = "FB_USER_ID";
inline constexpr auto kAdsFirstInstall = "AdManagerFirstInstall";

// Tracks, by track number
inline constexpr auto kSelectedLevel = "SelectedLevel";
inline constexpr auto kAdventureScroll = "AdventureScroll";
inline constexpr auto kCareerScroll = "CareerScroll";
inline constexpr auto kTimeTrialScroll = "TimeTrialScroll";
inline constexpr auto kLastManStandingScroll = "LastManStandingScroll";
// The number is added as it is: track 3 gives "BoughtLevel3" and track 12 gives "BoughtLevel12".
inline std::string BoughtLevel(int track) { return "BoughtLevel" + std::to_string(track); }
inline std::string BestDistance(int track) { return "BestDistance" + std::to_string(track); }
inline std::string LevelStars(int track) { return "level_stars" + std::to_string(track); }
inline std::string ShownGrats(const std::string& scene) { return "ShownGrats" + scene; }
// Goes through ShownGrats, so track 3 shares the key "ShownGratsLevel3" with a scene named
// "Level3".
inline std::string ShownGratsLevel(int track) { return ShownGrats("Level" + std::to_string(track)); }

// Cars, by in-game index
inline constexpr auto kLastShownCar = "last_show_index_vehicle";
inline constexpr auto kCarPrefix = "Car";
inline std::string Car(int car) { return kCarPrefix + std::to_string(car); }
// The index follows directly, as in "Engine2", which keeps these keys apart from "EngineVolume".
inline std::string EngineLevel(int car) { return "Engine" + std::to_string(car); }
inline std::string WheelLevel(int car) { return "Wheel" + std::to_string(car); }
inline std::string SuspensionLevel(int car) { return "Suspension" + std::to_string(car); }
inline std::string ControlLevel(int car) { return "Control" + std::to_string(car); }

// Firsts and tutorials
inline constexpr auto kFirstWin = "is_fist_time_win WIN";
// The spelling "fist" is part of the key and has to stay.
inline constexpr auto kFirstPlay = "is_fist_time_play";
// The space and the capitals are part of the key too.
inline constexpr auto kFinishCount = "count_play_finish PLAY";
inline constexpr auto kTutorialShown = "tutorial show";
inline constexpr auto kRaceTutorialShown = "RaceTutorialShown";
inline constexpr auto kTimeTrialTutorialShown = "TimeTrialTutorialShown";
inline constexpr auto kLmsTutorialShown = "LmsTutorialShown";
inline constexpr auto kChampPanelShown = "ChampTutorialPanelShown";
inline constexpr auto kChampPointerShown = "ChampTutorialPointerShown";
inline constexpr auto kUpgradePanelShown = "UpgradeTutorialPanelShown";
inline constexpr auto kUpgradePointerShown = "UpgradeTutorialPointerShown";

// Rewards
inline constexpr auto kFirstBonus = "is_first_bonus aa";
inline constexpr auto kLastRewardDate = "LastRewardDate";
inline constexpr auto kTimesRewarded = "TimesRewarded";
inline constexpr auto kLastFocusLoss = "LastFocusLoss";

}  // namespace zentrail::keys
