#pragma once

#include "content/kit/widget.h"

/// The room in which the garage and the paint shop show their cars.
namespace zentrail::workshop {

/// The space that a car on the turntable may take.
inline constexpr Vec2 kCarBox{720, 424};

/// The floor, across its whole parent.
void Floor(kit::Parent room);

/// What hangs on the wall and stands along it.
void Furniture(kit::Parent room);

/// The turntable under its lamp, in the middle of its parent.
void Turntable(kit::Parent room);

/// A point on the turntable's middle, which rises a little on a taller screen.
kit::Widget<> Stand(kit::Parent room, std::string name);

void CarShadow(kit::Parent stand);

}  // namespace zentrail::workshop
