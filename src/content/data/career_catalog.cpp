/*
 * Reads the cards of the career ladder, turns the names of modes into their values and checks each
 * track and section against its range. The list is loaded on first use and then kept.
 */
#include "content/data/career_catalog.h"

#include <fmt/core.h>

#include "content/data/track_catalog.h"
#include "engine/storage/json.h"
#include "online/screens/career_screen.h"

namespace zentrail {
namespace {

GameMode ReadMode(const Json& json) {
    const std::string name = json.String();
    if (name == "race") return GameMode::DeferredRace;
    if (name == "time_trial") return GameMode::TimeTrial;
    if (name == "last_man_standing") return GameMode::LastManStanding;
    json.Reject("must be race, time_trial or last_man_standing");
}

CareerCard ReadCard(const Json& json) {
    const GameMode mode = ReadMode(json["mode"]);
    // For Last Man Standing the field is not read at all, so a card may leave it out.
    const int section = mode == GameMode::LastManStanding ? 0 : json["section"].IntIn(0, kSectionCount - 1);
    return {json["track"].IntIn(0, kTrackCount - 1), mode, section};
}

}  // namespace

std::vector<CareerCard> ReadCareer(const Json& file) {
    auto cards = file["cards"].Map(ReadCard);
    // The screen has a fixed number of items, so the file must hold exactly one card for each.
    if (std::ssize(cards) != CareerScreen::itemCount) {
        file["cards"].Reject(fmt::format("must hold {} cards", CareerScreen::itemCount));
    }
    return cards;
}

const std::vector<CareerCard>& CareerCards() {
    static const auto kCards = ReadCareer(Json::LoadAsset("career.json"));
    return kCards;
}

}  // namespace zentrail
