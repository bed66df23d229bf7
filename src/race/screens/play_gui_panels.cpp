/*
 * Updates two race panels: the star row with its target time, and the row of flags for a
 * last-man-standing race. `ActivateFlags` wipes the marks that `ReachFlag` leaves, so it belongs
 * before the first flag is reached.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/screens/play_gui.h"

namespace zentrail {

void play_GUI::TimeTrial::SetTargetTime(int stars, std::string_view formattedTime) {
    // Stars fill from the left: with three images and `stars` at 2, the first two turn gold and
    // the third silver.
    for (int i = 0; i < std::ssize(starImages); ++i) starImages[i]->sprite = i < stars ? goldStar : silverStar;
    targetTimeText->text = formattedTime;
}

void play_GUI::LastManStanding::Show(int flagCount) {
    mainPanel->SetActive(true);
    ActivateFlags(flagCount);
}

void play_GUI::LastManStanding::ActivateFlags(int flagCount) {
    // `flags`, `fades` and `flagPositions` run in parallel, so the last two need an entry for each
    // flag.
    for (int i = 0; i < std::ssize(flags); ++i) {
        flags[i]->object().SetActive(i < flagCount);
        flags[i]->color = flagDefaultColor;
        fades[i]->SetActive(false);
        flagPositions[i]->object().SetActive(false);
    }
}

void play_GUI::LastManStanding::ReachFlag(int flagIndex, int position) {
    // `at` rejects a bad index before the unchecked subscripts below use it.
    flags.at(flagIndex)->color = flagReachedColor;
    fades[flagIndex]->SetActive(true);
    Text& place = *flagPositions[flagIndex];
    place.text = std::to_string(position);
    place.color = position == 1 ? gold : position == 2 ? silver : position == 3 ? bronze : red;
    place.object().SetActive(true);
}

}  // namespace zentrail
