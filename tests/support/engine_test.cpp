/*
 * Drives the engine by hand in fixed steps, and moves the simulated calendar by the same step
 * before each frame.
 */
#include "support/engine_test.h"

#include "engine/core/time.h"
#include "engine/storage/assets.h"

namespace zentrail {

std::filesystem::path TestData(std::string_view name) { return Assets::ShareFolder() / "test-data" / name; }

EngineTest::EngineTest() { Restart(); }

EngineTest::~EngineTest() {
    engine.reset();
    // The engine is destroyed first, so that errors logged during its shutdown are counted too.
    EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Workers::WaitUntilIdle(std::chrono::seconds(10));
        platform.AdvanceCalendar(TimeSpan::FromSeconds(Time::kStep));
        engine->Frame(Time::kStep);
    }
}

// Rounds to whole frames: 0.5 s at 1/60 s a step gives 30.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(static_cast<float>(seconds / Time::kStep))); }

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(platform, data.path());
    Scenes::Register(0, "Empty", [] {});
    Scenes::Load(0);
    RunFrames(3);
}

}  // namespace zentrail
