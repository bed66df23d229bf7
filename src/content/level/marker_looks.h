#pragma once

#include <string_view>

namespace zentrail {

class Object;

/// Plants a picture from art/track in the ground at the object's position, behind the cars.
void StandPicture(Object& object, std::string_view picture);

// Each marker stands on the ground; `id` counts from 0.
void DressStartGate(Object& marker);
void DressFinishGate(Object& marker);
void DressStarFlag(Object& marker, int id);
void DressCheckpoint(Object& marker, int id);

}  // namespace zentrail
