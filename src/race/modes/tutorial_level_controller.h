#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Teaches air control: a long jump drops into slow motion until the player has turned the car level. Its object
/// is the trigger zone from which on there are no more lessons.
class TutorialLevelController : public Component {
public:
    static constexpr float minTutorialHangTime = 0.9f;
    static constexpr float slowedTimeScale = 0.05f;
    static constexpr float maxPlayerRotation = 10;

    /// The hint that is drawn around the car during a lesson.
    Ref<Object> rotateIndicator;

    bool isShowingHangTutorial = false;
    bool isInExclusionArea = false;

    bool PlayerIsAligned() const;

    /// The lesson. It runs in real time, but stands still while the game is paused.
    Sequence WaitForAlignment();

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    bool IsLessonDue() const;
    void EndLesson();

    /// The time scale that the lesson has reached.
    float pace_ = 1;
};

}  // namespace zentrail
