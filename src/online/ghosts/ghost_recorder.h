#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "online/ghosts/ghost_data.h"

namespace zentrail {

/// Samples the parts of the player's car during a race. It shares its object with the car's customizer.
class GhostRecorder : public Component {
public:
    /// The body comes first.
    std::vector<Ref<Object>> targets;

    /// The least time between two samples, in seconds.
    float frametime = 0.25f;

    bool IsRecording() const { return _isRecording; }

    /// Begins anew, unless it is recording already.
    void StartRecording();

    /// The samples stay until the next start.
    void StopRecording() { _isRecording = false; }

    /// The run as it has been sampled so far.
    GhostData Record() const;

    /// Stores the run, under a fresh GUID if it has no id; both return its container, or nothing on an error.
    std::optional<std::string> SaveRecording(const std::optional<std::string>& id) const;
    std::optional<std::string> ToBinary() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void Sample();

    bool _isRecording = false;

    /// In milliseconds.
    double _recordTimestamp = 0;
    double _lastTimestamp = 0;

    /// Flat and reserved ahead, so that a physics step allocates nothing; each timestamp has a state per target.
    std::vector<float> timestamps_;
    std::vector<GhostFrame::State> states_;
};

}  // namespace zentrail
