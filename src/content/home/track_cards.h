#pragma once

#include "content/home/track_pictures.h"
#include "content/kit/kit.h"

namespace zentrail {

/// A rounded panel with a shadow, which gives a little when it is pressed.
kit::Widget<Button> PressableCard(kit::Parent parent, Vec2 size);

/// Looks like a play button, on a card that is pressed as a whole.
kit::Widget<> PlaySign(kit::Parent parent, Vec2 size, const theme::Tone& tone = theme::kGo);

/// A track's card: its picture under its number and name, over a footer.
struct TrackCard {
    static constexpr Vec2 kSize{584, 364};
    static constexpr float kFooterHeight = 104;
    static constexpr kit::Margins kPictureMargins{kRimInset, kRimInset, kRimInset, kFooterHeight};

    kit::Widget<Button> card;
    kit::Widget<Image> picture;
    kit::Widget<Text> name;

    /// Both fill the card, over the picture and under the name. The unlocked one begins hidden.
    kit::Widget<> unlocked, locked;
};
TrackCard AddTrackCard(kit::Parent list, const Level& track);

/// A scrolling grid with as many columns of cards as its width has room for.
kit::Widget<ScrollView> TrackGrid(kit::Parent parent);

/// The room below the picture, in one of a card's two looks.
kit::Widget<> CardFooter(kit::Parent look);

/// Fills a footer with stars, the best result and a sign that the card can be played.
struct BestResult {
    kit::Stars stars;
    kit::Widget<Text> text;
};
BestResult AddBestResult(kit::Parent footer);

}  // namespace zentrail
