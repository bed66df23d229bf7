#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/storage/data_folder.h"

namespace zentrail {

/// One run of the engine and its frame loop. Only one exists at a time; its end returns all state to the start.
class Engine {
public:
    /// Throws when the data folder cannot be used.
    Engine(Platform& platform, const std::filesystem::path& data_folder);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that took `real_seconds`; `draw`, if given, is called once the picture is settled.
    void Frame(float real_seconds, const std::function<void()>& draw = {});

    /// Takes effect at the start of the next frame. Focus is gained by itself once the first scene has started.
    void SetFocus(bool has_focus) { wants_focus_ = has_focus; }

private:
    void ApplyFocus();
    void StepPhysics();

    DataFolder data_folder_;
    bool wants_focus_ = true;
    bool has_focus_ = false;
    bool scene_has_started_ = false;
};

}  // namespace zentrail
