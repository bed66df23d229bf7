#pragma once

namespace zentrail {

class Object;
class TrackProfile;
struct LandscapeSpec;

/// Shows the ground on an object at the world's origin: its lip, the layers of soil and the pools in its gorges.
void DressGround(Object& ground, const TrackProfile& profile, const LandscapeSpec& look);

}  // namespace zentrail
