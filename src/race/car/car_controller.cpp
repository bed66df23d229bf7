// The car's set-up and frame steps, and how its race ends. Driving and nitro have files of their own.

#include "race/car/car_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/colliders.h"
#include "engine/platform/input.h"
#include "foundation/utilities/game_data.h"
#include "meta/customization/customization.h"
#include "meta/garage/upgrade_car.h"
#include "meta/garage/vehicle_selector.h"
#include "online/account/user_name.h"
#include "online/ghosts/ghost_recorder.h"
#include "race/car/car_parts.h"
#include "race/car/car_sensors.h"
#include "race/car/ground_trigger_v1.h"
#include "race/car/sprite_renderer_customizer.h"
#include "race/game_manager.h"
#include "race/scenery/name_tag.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

// OnCreate and OnStart gather the parts, add the wheel detectors and turn upgrade levels into
// driving values. OnFrame watches for the finish, while a crash, an empty tank and the end of the
// time arrive as calls. Each ending tells GameManager at once; all but TimeUp then run a sequence
// that reports a second time when the stop is over. The flags isDead and reachedFinishLine keep a
// finish, a crash and an empty tank from following one another.
constexpr Color kOwnNameColor = Color::Bytes(222, 169, 43);
constexpr float kHeightRayLength = 1000;

/// A car counts as stopped below this speed, or after this many seconds of trying.
constexpr float kRestSpeed = 0.5f;
constexpr double kLongestStop = 5;
constexpr double kSecondsAfterCrash = 2;

}  // namespace

// Climbs in a straight line from min at level 0 to max at the top level. Were the top level 10, a
// range of 20 to 40 at level 5 would give 20 / 10 * 5 + 20 = 30.
float CarController::UpgradeData::GetValue(float min, float max, int upgrade) {
    return (max - min) / game_data::maxUpgradeLevel * upgrade + min;
}

std::string CarController::DisplayName() const { return *UserName::Name; }
float CarController::RecordingTime() const { return (*GameManager::ActiveManager)->RecordingTime(); }

void CarController::ShowName(const std::string& name) {
    NameTagManager::Instance->CreateNameTag(object(), name, false, kOwnNameColor);
}

SpriteRendererCustomizer& CarController::Customizer() const {
    return *object().FindInParents<SpriteRendererCustomizer>();
}

int CarController::CarID() const { return vehicle_selector::SelectedCarIngame; }
int CarController::EngineLevel() const { return UpgradeCar::GetEngineLevel(CarID()); }
int CarController::SuspensionLevel() const { return UpgradeCar::GetSuspensionLevel(CarID()); }
int CarController::WheelLevel() const { return UpgradeCar::GetWheelLevel(CarID()); }
int CarController::ControlLevel() const { return UpgradeCar::GetControlLevel(CarID()); }

// The wheels hang beside the car's object under a common parent, not below it.
Object& CarController::Wheels() const { return *object().Parent()->FindChild(car_parts::kWheels); }

void CarController::OnCreate() {
    Instance = this;
    body = object().Get<Rigidbody>();
    Object& camera = Camera::Main()->object();
    camera.SetPosition({camera.Position().xy(), -cameraDistance});
    EngineSoundS = object().Get<AudioSource>();
    EngineSoundS->SetEnabled(false);
    Customizer().Initialize(CarID(), Customization::SelectedPaint, Customization::SelectedWheel);
    play_GUI::HandHeldPedalsTo(*this);
}

void CarController::OnStart() {
    // If several joints use a motor the last one found is kept. At least one must, as its motor is
    // read right after the loop.
    for (WheelJoint* joint : object().FindAll<WheelJoint>()) {
        if (joint->UsesMotor()) motorWheel = joint;
    }
    motorBack = motorWheel->Motor();
    if (motorWheel2) motorFront = motorWheel2->Motor();
    AddWheelDetectors();
    body->SetCenterOfMass(centerOfMass->LocalPosition().xy());
    DEFAULT_ANGULAR_DRAG = body->AngularDrag();

    EngineSoundS->pitch = minP;
    wheelParticle->emitting = false;
    if (smoke) smoke->emitting = false;
    tracker_ = object().GetOrAdd<ground_trigger_v1>();
    object().GetOrAdd<double_auto_mass>();
    ApplyUpgrades();

    if (GameManager::ActiveGameMode() == GameMode::DeferredRace) ShowName(DisplayName());
    NameTag::FadeReference = object();
    GameManager::Instance->OnCarCreated(*Ref<GhostRecorder>(object().FindInParents<GhostRecorder>()));
}

void CarController::AddWheelDetectors() {
    // Detectors go below the wheel and not into the list being walked. As triggers they notice
    // contact without pushing against the ground, at the wheel's own radius and on its layer.
    for (Object* wheel : Wheels().Children()) {
        Object& detector = wheel->AddChild(wheel->name + "(Clone)");
        detector.layer = wheel->layer;
        detector.Add<CircleCollider>(wheel->Get<CircleCollider>().Radius()).SetTrigger(true);
        detector.Add<wheel_under_ground_detect>();
    }
}

void CarController::ApplyUpgrades() {
    const auto value = &UpgradeData::GetValue;
    const int engine = EngineLevel();
    enginePower = motorPower = value(data.engineMin, data.engineMax, engine);
    pullPower = value(data.pullPowerMin, data.pullPowerMax, engine);
    maxSpeed = value(data.speedMin, data.speedMax, engine);

    for (WheelJoint* joint : object().FindAll<WheelJoint>()) {
        if (joint->ConnectedBody()->object().name == car_parts::kFixedWheel) continue;
        // Read, changed and written back, so that other settings of the spring survive.
        JointSuspension spring = joint->Suspension();
        spring.frequency = value(data.suspensionMin, data.suspensionMax, SuspensionLevel());
        spring.damping_ratio = value(data.dampingMin, data.dampingMax, SuspensionLevel());
        joint->SetSuspension(spring);
    }

    FitTires(value(data.frictionMin, data.frictionMax, WheelLevel()));
    brakeForce = value(data.brakeMin, data.brakeMax, WheelLevel());

    const int control = ControlLevel();
    airRotateMax = value(data.angularSpeedMin, data.angularSpeedMax, control);
    airRotateForce = value(data.airControlMin, data.airControlMax, control);
    balanceRotateForce = value(data.balanceMin, data.balanceMax, control);
    liftPower = value(data.liftPowerMin, data.liftPowerMax, control);
    downForce = value(data.downForceMin, data.downForceMax, control);
}

void CarController::FitTires(float friction) {
    const std::vector<CircleCollider*> tires = object().Parent()->FindAllInChildren<CircleCollider>();
    // Friction comes from the upgrade and bounciness from the first tire, so all tires end up
    // alike. A car without a circle collider makes at() throw.
    const PhysicsMaterial rubber{friction, tires.at(0)->Material().bounciness, "GeneratedTire"};
    for (CircleCollider* tire : tires) tire->SetMaterial(rubber);
}

void CarController::OnFrame() {
    BalanceBoost();
    isGrounded = !tracker_->Flying();

    const bool is_racing = GameManager::RaceStarted() && !GameManager::RaceEnded() && !reachedFinishLine && !isDead;
    if (is_racing && GameManager::Instance->FinishConditionsMet(*this)) {
        // Set before the call, so that a crash or empty tank reported from now on is ignored and
        // the next frame does not finish again.
        reachedFinishLine = true;
        GameManager::Instance->OnFinishLineReached(*this);
        Run(StopAfterFinish());
    }
}

void CarController::OnLateFrame() {
    // The sign tells of the brake input and not of the direction: at 12 units a second the speed
    // reads -12 while braking.
    const bool is_braking = Input::Axis("Horizontal") < 0 || HoriTemp < 0;
    speed = body->Velocity().Length() * (is_braking ? -1 : 1);

    const auto ground = Physics::Raycast(Position().xy(), Vec2::Down(), kHeightRayLength, layers::kGroundMask);
    // With no ground within the ray, the distance from height zero stands in: y = -30 gives 30.
    fly_distance = ground ? ground->distance : std::abs(Position().y);
}

void CarController::FreezeMovementX() { body->SetConstraints(Constraint::FreezePositionX); }
void CarController::UnFreezeMovementX() { body->SetConstraints(Constraint::None); }

void CarController::Freeze() {
    EngineSoundS->Stop();
    SetAllConstraints(Constraint::FreezeAll);
    SetEnabled(false);
}

void CarController::Unfreeze() {
    EngineSoundS->Play();
    SetEnabled(true);
    // This lifts each constraint, so a hold set by FreezeMovementX does not outlast a Freeze and
    // Unfreeze.
    SetAllConstraints(Constraint::None);
}

void CarController::SetAllConstraints(Constraint constraint) {
    for (Rigidbody* part : object().Root().FindAllInChildren<Rigidbody>()) part->SetConstraints(constraint);
}

void CarController::CrashCar() {
    if (isDead || reachedFinishLine) return;
    Die();
    if (GameManager::ActiveGameMode() == GameMode::Adventure) {
        for (WheelJoint* joint : object().FindAll<WheelJoint>()) joint->Destroy();
    }
    GameManager::Instance->OnCarCrashed(*this);
    Run(StopAfterCrash());
}

void CarController::FuelEmpty() {
    if (isDead || reachedFinishLine) return;
    Die();
    GameManager::Instance->OnCarFuelEmpty(*this);
    Run(StopAfterFuelEmpty());
}

void CarController::TimeUp() {
    // No rolling out here: the car is held on the spot, so there is no sequence and no later
    // report.
    CutPower();
    Freeze();
    isDead = true;
    GameManager::Instance->OnTimeUp(*this);
}

void CarController::Die() {
    isDead = true;
    EngineSoundS->Stop();
    EngineSoundS->SetEnabled(false);
}

// No physics step follows the end of a race, so whatever is running then would run for ever.
void CarController::CutPower() {
    controlsEnabled = false;
    motorBack.speed = 0;
    RunMotors(false);
    wheelParticle->emitting = false;
    if (smoke) smoke->emitting = false;
}

Sequence CarController::BrakeToRest(float deceleration) {
    CutPower();
    const double give_up_at = Time::Now() + kLongestStop;
    while (body->Velocity().Length() > kRestSpeed && Time::Now() < give_up_at) {
        // The force is scaled by mass so that heavy and light cars slow alike: mass 2 at 25 gives
        // 50. In the air nothing is applied, so a car that stays airborne leaves the loop by the
        // time limit.
        if (isGrounded) Resist(body->Mass() * deceleration);
        // Without this wait the speed would not change between two tests and the loop would hold
        // up the game.
        co_await NextPhysicsStep();
    }
    Freeze();
}

Sequence CarController::StopAfterFinish() {
    const double began = Time::Now();
    co_await BrakeToRest(Random().Float(14, 28));
    // Waits as long again as the braking took: 1.5 seconds of braking put the report 3 seconds
    // after the finish. A car that stood still already is reported without a wait.
    if (Time::Now() > began) co_await Seconds(Time::Now() - began);
    // Read again after the wait, because the flag can change while the sequence is suspended.
    if (reachedFinishLine) GameManager::Instance->OnCarStoppedAfterFinish(*this);
}

Sequence CarController::StopAfterCrash() {
    // Motors are cut but nothing here brakes or freezes the wreck, which may tumble on during the
    // pause.
    CutPower();
    co_await Seconds(kSecondsAfterCrash);
    if (isDead) GameManager::Instance->OnCarStoppedAfterCrash(*this);
}

Sequence CarController::StopAfterFuelEmpty() {
    co_await BrakeToRest(25);
    if (isDead) GameManager::Instance->OnCarStoppedAfterFuelEmpty(*this);
}

}  // namespace zentrail
