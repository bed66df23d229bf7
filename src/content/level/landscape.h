#pragma once

namespace zentrail {

class Object;
struct TrackSpec;

/// Builds the world of a track: its gravity, ground, bridges, walls, signs and props, and the backdrop of `camera`.
void BuildLandscape(const TrackSpec& track, Object& camera);

}  // namespace zentrail
