#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail {

/// The service that keeps recorded runs in the data folder, each under an id. Failures are logged and give nothing.
class GhostManager : public Component {
public:
    static inline Ref<GhostManager> Instance;

    /// Stores the container as "<id>.bz2" or, without `compress`, the bare payload as "<id>"; returns those bytes.
    static std::optional<std::string> Save(std::string_view id, const GhostData& data, bool compress = true);
    /// Saves under the scratch id "Temp".
    static std::optional<std::string> ToBinary(const GhostData& data, bool compress = true);

    /// A record that is cut short gives what came before the cut.
    static std::optional<GhostData> FromBinary(std::string_view container);
    /// Prefers the compressed file to the bare one.
    static std::optional<GhostData> Load(std::string_view id);
    /// Only a compressed file counts.
    static bool RecordExists(std::string_view id);

private:
    void OnCreate() override;
};

}  // namespace zentrail
