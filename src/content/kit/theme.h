#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

/// The colours, sizes and surfaces that all screens share. Lengths are reference units of a 1920 × 1080 screen.
namespace zentrail::theme {

inline constexpr Color kInk = Color::Hex(0x242522);
inline constexpr Color kText = Color::Hex(0xF2F3EE);
inline constexpr Color kFaintText = Color::Hex(0xAEBBD6);
inline constexpr Color kGold = Color::Hex(0xFBD81E);
inline constexpr Color kGoodText = Color::Hex(0x96E06E);
inline constexpr Color kBadText = Color::Hex(0xFF7A6B);

/// Surfaces from the darkest to the lightest: bars, screens and wells, panels, and panels that stand out.
inline constexpr Color kNight = Color::Hex(0x171C2B);
inline constexpr Color kBackground = Color::Hex(0x222B40);
inline constexpr Color kPanel = Color::Hex(0x34466B);
inline constexpr Color kRaised = Color::Hex(0x465C8A);

/// Lies over a screen behind a dialog.
inline constexpr Color kDim = Color::Hex(0x0C101C, 0.78f);

/// Lies behind a value, on dark bars and bright skies alike.
inline constexpr Color kShade = Color::Hex(0x02040A, 0.6f);

/// The three colours of a button.
struct Tone {
    Color face;
    Color lip;
    Color gloss;
};

/// The one main action of a screen.
inline constexpr Tone kGo{Color::Hex(0x5CC23A), Color::Hex(0x378A26), Color::Hex(0x96E06E)};

/// Spending, and the chosen tab.
inline constexpr Tone kBuy{Color::Hex(0xF5A916), Color::Hex(0xB9770B), Color::Hex(0xFFD866)};
inline constexpr Tone kPlain{Color::Hex(0x2F9BE0), Color::Hex(0x1B6CA8), Color::Hex(0x7CC8F8)};
inline constexpr Tone kDanger{Color::Hex(0xE23A32), Color::Hex(0xA82520), Color::Hex(0xFF8577)};

/// Tabs at rest, and side issues.
inline constexpr Tone kQuiet{kPanel, Color::Hex(0x263353), kRaised};

/// What is out of reach.
inline constexpr Tone kMuted{Color::Hex(0x7D8596), Color::Hex(0x555C6B), Color::Hex(0xA4ABBA)};

inline constexpr float kHugeText = 96;
inline constexpr float kTitleText = 64;
inline constexpr float kBodyText = 42;
inline constexpr float kSmallText = 30;

inline constexpr float kGap = 24;
inline constexpr float kButtonHeight = 108;

/// The height of the darker edge below a button's face.
inline constexpr float kLip = 12;

/// A picture of assets/art/ui by its name, such as "coin".
Sprite Art(std::string_view name);

/// These stretch to any size. A rounded shape is white, to be tinted; the others have an outline.
Sprite ButtonSprite(const Tone& tone, float radius = 26);
Sprite PanelSprite(Color fill, float radius = 26, Color outline = kInk);
Sprite RoundedSprite(float radius);

/// A faint light of a button's shape, to lie over it.
Sprite GleamSprite();

/// An outlined frame that rounds the corners of the picture under it.
Sprite RimSprite(Color color);

/// The folded left end of a ribbon.
Sprite RibbonTailSprite(const Tone& tone);

}  // namespace zentrail::theme
