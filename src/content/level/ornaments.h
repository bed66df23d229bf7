#pragma once

#include <span>

#include "content/data/landscape_catalog.h"

namespace zentrail {

class Object;
class RandomStream;
class SpriteRenderer;
class TrackProfile;
struct TrackSpec;

/// Draws one by weight from a list that is not empty.
const LandscapeSpec::Ornament& PickOrnament(std::span<const LandscapeSpec::Ornament> ornaments, RandomStream& random);

/// A new child that shows `picture`, `height` tall.
SpriteRenderer& AddPicture(Object& parent, const Sprite& picture, Vec2 position, float height, int order);

/// Trees, rocks and houses along the road, wherever there is room; the same on every visit.
void StrewProps(Object& parent, const TrackSpec& track, const LandscapeSpec& look);

/// Stones, bones and treasure in the soil.
void StrewBuried(Object& parent, const TrackProfile& profile, const LandscapeSpec& look);

}  // namespace zentrail
