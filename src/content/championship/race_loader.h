#pragma once

namespace zentrail {

struct HomeFrame;

/// The loader of the online races, with the screen that it waits behind and its message for a failure.
void RaceLoader(const HomeFrame& home);

}  // namespace zentrail
