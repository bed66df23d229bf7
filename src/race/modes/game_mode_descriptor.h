#pragma once

#include <string>

#include "race/modes/game_mode.h"

namespace zentrail {

/// The settings of a mode. Each kind adds a `CreateManager` for the object that runs its races.
class GameModeDescriptor {
public:
    virtual ~GameModeDescriptor() = default;

    /// Where the content registers a mode's settings, with `Resources::Register<GameModeDescriptor>`.
    static std::string PathOf(zentrail::GameMode mode) { return "GameModes/" + ToString(mode); }

    /// Null, with a logged error, for a value that is not one of the four modes.
    static const GameModeDescriptor* Load(zentrail::GameMode mode);

    virtual zentrail::GameMode GameMode() const = 0;
    virtual int OpponentCount() const = 0;
    virtual bool OnlineRequired() const = 0;

    int PlayerCount() const { return OpponentCount() + 1; }

    /// These settings as the kind that they are known to be.
    template <class Descriptor>
    const Descriptor& As() const {
        return dynamic_cast<const Descriptor&>(*this);
    }
};

}  // namespace zentrail
