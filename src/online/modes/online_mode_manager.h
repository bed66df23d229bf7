#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "race/modes/game_mode_descriptor.h"
#include "race/modes/game_mode_manager.h"

namespace zentrail {

/// What the three online modes have in common: opponents, a countdown, the fuel, the reports and the upload.
class OnlineModeManager : public GameModeManager {
public:
    /// Of the tracks' shapes; the server keeps the runs of each version apart.
    static constexpr int currentMapVersion = 2;
    static constexpr int kMostStars = 3;

    /// The key under which the server and the records know this race on the selected track.
    virtual std::string LevelKey() const = 0;

    /// The stars for the race that has ended; none unless the car finished.
    virtual int EarnedStars() const = 0;

    float TargetDistance() const override;
    bool FinishConditionsMet(const Player& racer) const override;
    void Reset() override { playersInGame.clear(); }
    void OnInitPlay() override;
    void OnLevelInitialized() override;
    void OnCarCreated(GhostRecorder& recorder) override;
    Sequence Start() override;
    void EnableMovement() override;
    void AfterCarStopped() override;

protected:
    /// What a mode is called in analytics events and in the log.
    struct Wording {
        std::string_view event_prefix;
        std::string_view manager;
        std::string_view start;
        std::string_view finish;
        std::string_view upload;
    };

    /// The car and the track that the menus have selected.
    struct Selection {
        int car;
        int engine;
        int control;
        int level;
        int build_index;
    };

    OnlineModeManager(const GameModeDescriptor& settings, const Wording& wording)
        : settings_(settings), wording_(wording) {}

    static Selection Selected();

    /// Three for the first place, which has the index 0, and none from the fourth on.
    static int StarsOfPlace(int index) { return index >= 0 && index < kMostStars ? kMostStars - index : 0; }

    /// Sends the end event, in which the mode has one parameter of its own.
    void ReportEnd(std::string name, std::string value) const;
    void ReportEndInPlace(int place) const;

    /// Sends the run to the server if the upload policy wants it; `subject` names it in the log.
    void Upload(const std::string& key, std::string_view subject, float seconds, std::string_view recording) const;

    /// The world x at which the race is won.
    float finishLine = 0;

    /// The player's car first. They belong to the level scene.
    std::vector<Player*> playersInGame;

private:
    virtual void OnCountDownBegun() {}
    virtual void OnRunRecorded(const std::string& recording) = 0;

    Sequence CountDown();
    void ReportStart() const;

    const GameModeDescriptor& settings_;
    Wording wording_;
};

/// An online mode that races one section of a track, with the clock on show.
class SectionModeManager : public OnlineModeManager {
public:
    /// 0..2.
    int Section;

    std::string LevelKey() const override;
    std::optional<int> RacedSection() const override { return Section; }
    Vec3 StartPosition() const override;
    void InitFinishFlag() override;
    void Update() override;

    void AfterCarStoppedAsync(int level, int section, float recordTime, std::string_view recording, bool save) const;

protected:
    SectionModeManager(const GameModeDescriptor& settings, const Wording& wording, int section)
        : OnlineModeManager(settings, wording), Section(section) {}

private:
    void OnRunRecorded(const std::string& recording) override;
};

}  // namespace zentrail
