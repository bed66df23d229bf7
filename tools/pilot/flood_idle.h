#pragma once

#include <string>

namespace zentrail {

/// What `pilot flood-idle` does: one client holds many idle connections while another uploads slowly.
struct IdleFloodSetup {
    int port = 0;
    int pid = 0;
    /// The flooding client's threads, each of which holds its last `held` connections open and sends nothing on them.
    int threads = 8;
    int held = 300;
    /// How many times the other client uploads its run, one after another.
    int uploads = 5;
};

/// What the server did for the honest client while the other held its connections.
struct IdleFloodFigures {
    /// Connections that the flood opened in all.
    int connections = 0;
    /// The most files that the server had open at once.
    int most_files = 0;
    /// Of the honest uploads, how many were stored, how many were refused as the server being busy and how many had
    /// no answer at all; and the slowest of them.
    int uploads = 0;
    int stored = 0;
    int busy = 0;
    int unanswered = 0;
    double slowest_ms = 0;

    std::string ToJson() const;
};

/// Floods the server on `port` of this machine from 127.0.0.2 with idle connections, while a player on 127.0.0.3
/// uploads a run of about 15 KB at 80 KiB/s, as over a slow mobile link.
IdleFloodFigures RunIdleFlood(const IdleFloodSetup& setup);

}  // namespace zentrail
