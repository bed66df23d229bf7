#pragma once

#include <string>

#include "engine/core/static.h"
#include "engine/physics/joints.h"
#include "engine/scene/object.h"
#include "race/layers.h"
#include "race/modes/player.h"

namespace zentrail {

class AudioSource;
class ground_trigger_v1;
class ParticleEmitter;
class SpriteRendererCustomizer;

/// The player's car: turns two pedals into drive, balance and air control, and brings each kind of race end to a stop.
class CarController : public Component, public Player {
public:
    /// The figures of one car from stock to fully upgraded; some fall as the level rises.
    struct UpgradeData {
        /// By the engine level: degrees a second of the motors, pull, and top speed.
        float engineMin = 1000, engineMax = 2000;
        float pullPowerMin = 0, pullPowerMax = 0;
        float speedMin = 17, speedMax = 25;

        /// By the suspension level: hertz, and damping ratio.
        float suspensionMin = 10, suspensionMax = 5;
        float dampingMin = 0.5f, dampingMax = 0.9f;

        /// By the wheel level: grip, and drag.
        float frictionMin = 0.75f, frictionMax = 2.5f;
        float brakeMin = 180, brakeMax = 220;

        /// By the control level: the spin limit in degrees a second, three torques, and a force.
        float angularSpeedMin = 500, angularSpeedMax = 200;
        float airControlMin = 500, airControlMax = 800;
        float balanceMin = -300, balanceMax = 400;
        float liftPowerMin = 0, liftPowerMax = 0;
        float downForceMin = 0, downForceMax = 0;

        static float GetValue(float min, float max, int upgrade);
    };

    /// The two pushes of a nitro boost, for a car of mass 10.
    static constexpr float FORCE_UP = 7500;
    static constexpr float FORCE_FORWARD = 11250;

    /// Seconds between the pulses that keep a boosted car upright.
    static constexpr float TIME_WAIT_BALANCE = 0.5f;

    /// Seconds in the air before the pedals turn the car.
    static constexpr float minControlFlyTime = 0.2f;

    /// How fast the engine's pitch crosses its range, in ranges a second.
    static constexpr float decelerationSpeed = 2;

    static inline Ref<CarController> Instance;

    /// Metres from the car down to the ground.
    static inline Static<float> fly_distance;

    UpgradeData data;
    Ref<Object> centerOfMass;

    /// The front joint, if that wheel is driven too; the back joint is the one whose motor is on in the template.
    Ref<WheelJoint> motorWheel2;

    /// A wheel drives once it has been on the ground for this many seconds.
    float torqueDelay = 0;
    LayerMask raycastMask = layers::kGroundMask;
    float cameraDistance = 15;

    /// When off, the input axis takes the place of the pedals.
    bool isMobile = true;

    Ref<ParticleEmitter> wheelParticle;
    Ref<Object> particlePosition;
    Ref<ParticleEmitter> smoke;
    bool useSmoke = false;
    float smokeTargetSpeed = 17;

    /// The engine's pitch at idle and under a pedal.
    float minP = 1;
    float maxP = 2.4f;

    Ref<Rigidbody> body;
    Ref<AudioSource> EngineSoundS;

    /// These follow from `data` and the upgrade levels at the start.
    float motorPower = 1400;
    float enginePower = 0;
    float pullPower = 0;
    float maxSpeed = 14;
    float brakeForce = 0;
    float airRotateMax = 0;
    float airRotateForce = 2000;
    float balanceRotateForce = 0;
    float liftPower = 0;
    float downForce = 0;

    /// The pedals: 1 is gas and -1 brake.
    float HoriTemp = 0;

    /// Metres a second in any direction, negative while braking.
    float speed = 0;

    std::string DisplayName() const override;
    Vec3 Position() const override { return object().Position(); }
    bool IsLocalPlayer() const override { return true; }
    bool ReachedFinishLine() const override { return reachedFinishLine; }
    float RecordingTime() const override;
    void ShowName(const std::string& name) override;

    void Acceleration();
    void Brake();
    void ReleaseGas();
    void ReleaseBrake();
    void NO2_boot();

    /// Holds the car on its mark while it can still settle on its springs.
    void FreezeMovementX();
    void UnFreezeMovementX();

    /// Stops the car and its wheels dead.
    void Freeze();
    void Unfreeze();

    /// Neither does anything to a car that is dead or has finished.
    void CrashCar();
    void FuelEmpty();
    void TimeUp();

    /// Crashed, out of fuel or out of time.
    bool IsDead() const { return isDead; }
    bool IsGrounded() const { return isGrounded; }
    bool AutoBalanceAllowed() const;

    SpriteRendererCustomizer& Customizer() const;
    int CarID() const;

    /// Each 0..19.
    int EngineLevel() const;
    int SuspensionLevel() const;
    int WheelLevel() const;
    int ControlLevel() const;

    /// Degrees counter-clockwise, 0..360.
    float car_rotate_angle() const { return object().LocalRotation(); }
    float MASS_RATE() const { return body->Mass() / 10; }

    /// The share of its top speed that the motor is asked for.
    float RPM_percent();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Object& Wheels() const;
    void AddWheelDetectors();
    void ApplyUpgrades();
    void FitTires(float friction);
    void SetAllConstraints(Constraint constraint);

    /// 1 for gas, else -1 for brake, else 0, from the pedals and the axis together.
    int Throttle() const;
    void DriveOnGround(int throttle);
    void RunMotors(bool driven);
    bool IsOverrun(const WheelJoint& joint) const;
    void Pull(int throttle);
    void Fly(int throttle);
    void Rotate(int throttle);
    void RotateBalance();
    void Resist(float force);
    void LimitSpin();
    void UpdateEnginePitch();
    void UpdateDustAndSmoke(int throttle);

    Sequence Boost();
    void BalanceBoost();
    void LightWheelFlame(const Object& wheel);

    void Die();
    void CutPower();
    Sequence BrakeToRest(float deceleration);
    Sequence StopAfterFinish();
    Sequence StopAfterCrash();
    Sequence StopAfterFuelEmpty();

    Ref<ground_trigger_v1> tracker_;
    Ref<WheelJoint> motorWheel;
    JointMotor motorBack;
    JointMotor motorFront;
    float last_RPM = 0;

    bool gasPressed = false;
    bool brakePressed = false;
    float gasPitch = 0;

    bool is_nitro_balance = false;
    double time_nitro_balance = 0;
    float DEFAULT_ANGULAR_DRAG = 0;

    bool isGrounded = true;
    bool isDead = false;
    bool reachedFinishLine = false;
    bool controlsEnabled = true;
};

}  // namespace zentrail
