#pragma once

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/simulated_platform.h"
#include "engine/scene/scenes.h"
#include "pilot/log_watch.h"
#include "pilot/temp_folder.h"

namespace zentrail {

/// A file under tests/data.
std::filesystem::path TestData(std::string_view name);

/// A bare engine with an empty scene on an empty data folder. An error line that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of 1/60 s; before each one, the workers get to finish.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Quits and starts again on the same data folder.
    void Restart();

    LogWatch log{false};
    TempFolder data;
    SimulatedPlatform platform;
    std::optional<Engine> engine;
};

}  // namespace zentrail
