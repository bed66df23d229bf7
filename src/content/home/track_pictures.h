#pragma once

#include "content/kit/theme.h"
#include "content/kit/widget.h"
#include "meta/tracks/level.h"

namespace zentrail {

/// The name and the picture of the track of that number.
Level LevelOf(int track);

/// Gives the object the list of all tracks.
MapList& AddMapList(Object& owner);

/// Lays a rounded, outlined rim over its parent. It hides the corners of a picture that lies `kRimInset` inside.
kit::Widget<Image> PictureRim(kit::Parent parent, Color color = theme::kRaised);
inline constexpr float kRimInset = 11;

}  // namespace zentrail
