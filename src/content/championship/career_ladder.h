#pragma once

namespace zentrail {

class Object;
struct HomeFrame;

/// Fills a panel of the championship, which is still hidden, with the strip of career cards.
void CareerLadder(const HomeFrame& home, Object& panel);

}  // namespace zentrail
