#pragma once

namespace zentrail {

class Object;
struct HomeFrame;

/// Each fills a panel of the championship, which is still hidden, with the tracks of its mode.
void TimeTrialList(const HomeFrame& home, Object& panel);
void LastManStandingList(const HomeFrame& home, Object& panel);

}  // namespace zentrail
