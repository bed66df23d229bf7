#pragma once

#include "content/kit/widget.h"
#include "meta/customization/customizer.h"

namespace zentrail {

/// The size of the templates at `prefabs::CarThumbnail`.
inline constexpr Vec2 kThumbnailSize{240, 140};

/// A car in its first paint and its own wheels, as large as fits `box` and standing on the box's lower edge.
/// It lets the pointer through; `->Initialize(car, paint, wheel)` dresses it.
kit::Widget<Customizer> CarPicture(kit::Parent parent, int car, Vec2 box);

void RegisterCarThumbnails();

}  // namespace zentrail
