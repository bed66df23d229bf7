#pragma once

#include <string>

namespace zentrail {

/// What `pilot flood-room` does: accounts of one address fill their places with the largest runs that the server takes,
/// then a new player from another address stores a first run and asks for an honest race.
struct RoomFloodSetup {
    int port = 0;
    int accounts = 8;
    std::string flood_address = "127.0.0.2";
    std::string player_address = "127.0.0.3";
};

/// What it saw.
struct RoomFloodFigures {
    /// The run that each place was offered: its time in seconds, and its body's size in bytes.
    double run_seconds = 0;
    std::size_t run_bytes = 0;
    /// How many were offered and stored, what those hold, and how long the flood took until it was refused.
    int offered = 0;
    int stored = 0;
    double stored_mib = 0;
    double fill_seconds = 0;
    /// The new player's statuses for its login and its first run, and its race's opponents, all and of the flood.
    int player_login = 0;
    int player_run = 0;
    int opponents = 0;
    int flood_opponents = 0;

    std::string ToJson() const;
};

/// Floods the server on `setup.port` of this machine; throws Error if it takes none of the runs tried.
RoomFloodFigures RunRoomFlood(const RoomFloodSetup& setup);

}  // namespace zentrail
