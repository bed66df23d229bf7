#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"
#include "online/api/api_records.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail {

class Ghost;

/// The service that keeps recorded runs in the data folder, each under an id. Failures are logged and give nothing.
class GhostManager : public Component {
public:
    static inline Ref<GhostManager> Instance;

    /// The ghost car templates, by in-game car index.
    std::vector<Prefab> ghosts;

    /// Throws unless the service exists.
    static void Require();

    /// Stores the container as "<id>.bz2" or, without `compress`, the bare payload as "<id>"; returns those bytes.
    static std::optional<std::string> Save(std::string_view id, const GhostData& data, bool compress = true);
    /// Saves under the scratch id "Temp".
    static std::optional<std::string> ToBinary(const GhostData& data, bool compress = true);

    /// A record that is cut short gives what came before the cut; the zeros that may follow a record are not read.
    static std::optional<GhostData> FromBinary(std::string_view container);
    /// Prefers the compressed file to the bare one, and reads its record as FromBinary does. A file whose container is
    /// damaged is set aside.
    static std::optional<GhostData> Load(std::string_view id);
    /// Only a compressed file counts.
    static bool RecordExists(std::string_view id);

    /// A ghost car for a stored record or a server's run; null when that is missing, unreadable or does not fit.
    Ghost* CreateGhost(std::string_view id, bool startReplay) const;
    Ghost* CreateGhost(const APIRecords::ChampionshipObject& run, bool startReplay) const;

    /// The ghost car of another player's run, standing at its start; a record that is cut short races the frames
    /// before the cut. Throws Error, saying why, unless the run holds a record of this version, with frames, that fits
    /// its car.
    Ghost& CreateOpponent(const APIRecords::RunData& run) const;

private:
    void OnCreate() override;

    /// Logs why a record that is of this version cannot be replayed.
    Ghost* Created(std::optional<GhostData> record, bool startReplay) const;
    /// Throws Error, saying why, for a record that no ghost car can replay.
    Ghost& Spawn(GhostData record, bool startReplay) const;
};

}  // namespace zentrail
