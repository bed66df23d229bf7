/*
 * Checks in which order a scene calls its components and resumes their sequences. Witness and
 * Stepper append their callbacks to the fixture's trace; a test acts on objects, runs frames and
 * compares the whole trace, so a surplus or misplaced callback fails it too. Components refer to
 * the trace, so it has to outlive the engine.
 */
#include <atomic>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each callback that it gets into a trace.
class Witness : public Component {
public:
    explicit Witness(Trace& trace) : trace_(trace) {}

    std::function<void()> at_start;

    // The wait is a reference, which a coroutine does not copy, so callers keep it in a local that
    // lives until the sequence resumes. The text is read after the suspension and is therefore
    // taken by value.
    Sequence NoteAfter(const Wait& wait, std::string what) {
        co_await wait;
        Note(what);
    }

    Sequence NoteResult(Future<std::string> result) { Note(co_await result); }

    Sequence Nest(const Wait& wait) {
        Note("outer");
        co_await NoteAfter(wait, "inner");
        throw Error("broken sequence");
    }

private:
    void Note(const std::string& what) { trace_.push_back(object().name + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool has_focus) override { Note(has_focus ? "focus" : "blur"); }
    void OnStart() override {
        Note("start");
        if (at_start) at_start();
    }

    Trace& trace_;
};

class Stepper : public Witness {
public:
    explicit Stepper(Trace& trace) : Witness(trace), trace_(trace) {}

private:
    void OnPhysicsStep() override { trace_.emplace_back("physics"); }
    void OnFrame() override { trace_.push_back(object().name + " frame"); }
    void OnLateFrame() override { trace_.push_back(object().name + " late"); }

    Trace& trace_;
};

class SceneTest : public EngineTest {
protected:
    // Closing the engine destroys the remaining objects, which still write notes. The base class
    // would close it only after the trace member is gone.
    ~SceneTest() override { engine.reset(); }

    Trace Take() { return std::exchange(trace, {}); }

    Witness& Started(const std::string& name) {
        auto& witness = Scenes::Spawn(name).Add<Witness>(trace);
        RunFrames();
        Take();
        return witness;
    }

    Trace trace;
};

TEST_F(SceneTest, ATemplateIsBuiltWholeAndEveryStartPrecedesTheFrameSteps) {
    Scenes::Instantiate({"a", [this](Object& a) {
                             a.name = "a";
                             a.AddChild("b").Add<Witness>(trace);
                             a.Add<Stepper>(trace).at_start = [this] { Scenes::Spawn("c").Add<Witness>(trace); };
                             EXPECT_THAT(trace, IsEmpty());
                         }});
    // The parent comes first although its component was added after the child's.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));
    RunFrames(2);
    // c is spawned inside a's start: it is created at once, and its own start still comes before
    // the frame steps of that same frame.
    EXPECT_THAT(Take(), ElementsAre("a start", "c create", "c enable", "b start", "c start", "a frame", "a late",
                                    "physics", "a frame", "a late"));
}

TEST_F(SceneTest, SwitchingActsAtOnceAndStepsOnlyOnceAFrame) {
    Object& parent = Scenes::Spawn("parent");
    parent.SetActive(false);
    parent.AddChild("a").Add<Stepper>(trace);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    parent.SetActive(true);
    RunFrames();
    Take();
    parent.SetActive(false);
    parent.SetActive(true);
    RunFrames();
    // Off and on again within one frame brings no second start and no doubled steps.
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "physics", "a frame", "a late"));
}

TEST_F(SceneTest, DestructionEmptiesReferencesAtTheEndOfTheFrame) {
    const Ref<Witness> witness = Started("a");
    const Ref<Object> child = witness->object().AddChild("child");
    witness->object().Destroy();
    EXPECT_TRUE(witness && child);
    RunFrames();
    EXPECT_FALSE(witness || child);
    EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy"));
    EXPECT_THROW(witness->object(), Error);
}

TEST_F(SceneTest, TheOldSceneGoesWholeBeforeTheNewOneIsBuiltOnce) {
    // Already inactive when the scene goes, so below it gets a destroy but no disable.
    Started("old").object().SetActive(false);
    Witness& kept = Started("kept");
    kept.object().KeepAcrossScenes();
    Object& guest = kept.object().AddChild("guest");
    guest.Add<Witness>(trace);
    guest.DestroyWithScene();
    RunFrames();
    Take();

    Scenes::Register(1, "Next", [this] { Scenes::Spawn("new").Add<Witness>(trace); });
    Scenes::Load("Next");
    Scenes::Load(1);
    RunFrames(2);
    EXPECT_THAT(Take(),
                ElementsAre("guest disable", "old destroy", "guest destroy", "new create", "new enable", "new start"));
    EXPECT_NE(Scenes::FindByName("kept"), nullptr);
    EXPECT_THROW(Scenes::Load("Nowhere"), Error);
}

TEST_F(SceneTest, FocusIsLostBeforeQuitting) {
    Started("a");
    engine.reset();
    EXPECT_THAT(Take(), ElementsAre("a blur", "a disable", "a destroy"));
}

TEST_F(SceneTest, WaitsEndInFrameOrderAndOnlyRealTimePassesInAPause) {
    Witness& witness = Started("a");
    const EndOfFrame end;
    const NextFrame frame;
    const NextPhysicsStep step;
    const Seconds game(0.5);
    const RealSeconds real(0.5);
    // Started in the reverse of the order in which they resume, so the calls themselves cannot
    // produce the expected trace.
    witness.Run(witness.NoteAfter(end, "end"));
    witness.Run(witness.NoteAfter(frame, "frame"));
    witness.Run(witness.NoteAfter(step, "step"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a step", "a frame", "a end"));

    witness.Run(witness.NoteAfter(game, "game"));
    witness.Run(witness.NoteAfter(real, "real"));
    // A second of frames at scale 0 ends the real wait and uses up nothing of the game wait. That
    // still needs its full 0.5 s, or 30 frames: 29 pass silently and the next one ends it.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(Take(), ElementsAre("a real"));
    Time::SetScale(1);
    RunFrames(29);
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a game"));
}

TEST_F(SceneTest, SequencesOutliveDisablingButNotDeactivation) {
    Witness& witness = Started("a");
    const NextFrame frame;
    witness.Run(witness.NoteAfter(frame, "goes on"));
    witness.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a goes on"));

    const Ref<Routine> routine = witness.Run(witness.NoteAfter(frame, "never"));
    // Deactivation ends the sequence, and activating again in the same frame does not bring it
    // back. The component itself is still disabled, so these two switches leave no notes.
    witness.object().SetActive(false);
    witness.object().SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, AResultNeverResumesIntoADestroyedOwner) {
    Witness& survivor = Started("survivor");
    Witness& victim = Started("victim");
    std::atomic<bool> answered = false;
    // Holds the answer back until the victim is destroyed. wait(false) returns only once the value
    // has changed, so the store below must come before the notify.
    const auto answer = Future<std::string>::Run([&](const std::stop_token&) {
        answered.wait(false);
        return std::string("answer");
    });
    survivor.Run(survivor.NoteResult(answer));
    victim.Run(victim.NoteResult(answer));
    victim.object().Destroy();
    engine->Frame(Time::kStep);
    Take();

    answered = true;
    answered.notify_one();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("survivor answer"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    auto& witness = Scenes::Spawn("a").AddChild("b").Add<Witness>(trace);
    witness.at_start = [] { throw Error("broken start"); };
    const NextFrame frame;
    witness.Run(witness.Nest(frame));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("b create", "b enable", "b outer", "b start", "b inner"));
    // One error comes from the start hook and one from the nested sequence, which still resumes
    // after the hook has thrown.
    EXPECT_EQ(log.TakeErrors("a/b: broken"), 2);
}

TEST_F(SceneTest, PositionsFollowAnchorsRotationAndScale) {
    Object& panel = Scenes::Spawn("panel");
    panel.layout.size = {200, 100};
    panel.SetLocalPosition({1000, 500});
    panel.SetLocalRotation(90);
    panel.SetScale(2);
    Object& bar = panel.AddChild("bar");
    bar.layout = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0, 1}, .size = {-20, 10}};
    // The width is the anchor span plus the size: 200 - 20 = 180. The bar's pivot lies at (-100,
    // 50) from the panel's centre; doubled that is (-200, 100), turned by 90 degrees (-100, -200),
    // and added to (1000, 500) it gives (900, 300).
    EXPECT_EQ(bar.Size(), (Vec2{180, 10}));
    EXPECT_LT(Distance(bar.Position().xy(), {900, 300}), 0.01f);

    Tween::MoveTo(bar, {40, 70}, 0.5f, Ease::OutExpo);
    // The tween still arrives with game time stopped, so it runs on real time.
    Time::SetScale(0);
    RunSeconds(0.6);
    EXPECT_LT(Distance(bar.Position().xy(), {40, 70}), 0.01f);
}

TEST_F(SceneTest, ClassWideStateReturnsToItsFirstValueOnRestart) {
    static Static<int> lives{3};
    lives = 0;
    Restart();
    EXPECT_EQ(*lives, 3);
}

}  // namespace
}  // namespace zentrail
