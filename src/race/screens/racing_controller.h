#pragma once

namespace zentrail {

/// The ways out of a race. Each goes under the loading popup and returns the game to normal speed.
class racing_controller {
public:
    static void Home();

    /// Home, opening on the experience popup, which leads on to the garage.
    static void Garage();
    static void Replay();

    /// `Home` and `Replay` for a caller that reports the step itself.
    static void LoadHome();
    static void ReloadRace();
};

}  // namespace zentrail
