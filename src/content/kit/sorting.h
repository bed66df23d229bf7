#pragma once

/// The sorting orders of the canvases, from back to front.
namespace zentrail::sorting {

inline constexpr int kScreen = 0;
inline constexpr int kBanner = 1;

/// What lies on a screen and leaves it in use, and a screen's own dialogs.
inline constexpr int kOverScreen = 1;
inline constexpr int kScreenDialogs = 2;

/// The lasting root of the interface, and with it the race display.
inline constexpr int kRoot = 10;
inline constexpr int kPopups = 20;

/// Questions that a popup asks.
inline constexpr int kQuestions = 30;
inline constexpr int kFlyingCurrency = 40;

/// Over the flying currency, which stands still while the game is paused.
inline constexpr int kPause = 45;
inline constexpr int kLoading = 50;
inline constexpr int kClickCatcher = 60;
inline constexpr int kAdShroud = 70;
inline constexpr int kAd = 71;

}  // namespace zentrail::sorting
