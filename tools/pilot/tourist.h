#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "pilot/driver.h"
#include "pilot/pilot.h"
#include "pilot/tour.h"

namespace zentrail {

/// A pilot with a camera, for one chapter of the tour.
class Tourist : public Pilot {
public:
    Tourist(PilotOptions game, TourOptions options, std::string chapter);

    /// At the home screen, as a player who is past the introductions; a crowded tour overrules the balance.
    void Arrive(int coins, int bars, int level);
    std::string Name() const;

    /// Lets the screen settle for that many seconds first.
    void Snap(std::string_view subject, double settle = 1);

    /// Waits as long as it takes for each control, and closes any ad that is in its way.
    void Follow(std::initializer_list<std::string_view> labels);

    /// Taps the control and takes a picture of where it leads.
    void Visit(std::string_view label, std::string_view subject);

    /// Both leave the pedal as it is, for a picture, until `LetGo`.
    void DriveUntil(const std::function<bool()>& condition, std::string_view what, Driver driver = Driver());
    void DriveTo(float x);
    void LetGo() { driver_.LetGo(); }

private:
    void SkipAd();

    TourOptions options_;
    std::string chapter_;
    int pictures_ = 0;
    Driver driver_;
};

}  // namespace zentrail
