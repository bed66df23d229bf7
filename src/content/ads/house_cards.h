#pragma once

namespace zentrail {

class Object;

/// The templates of the house ads, each about a car and a track of the game's own.
void RegisterHouseCards();

/// The ad mediation, with the shroud that it puts under an ad.
void AdService(Object& root);

}  // namespace zentrail
