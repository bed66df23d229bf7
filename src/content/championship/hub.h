#pragma once

namespace zentrail {

struct HomeFrame;

/// Fills the championship tab: the gate's two messages, the main panel, the career ladder and the two lists.
void ChampionshipHub(const HomeFrame& home);

}  // namespace zentrail
