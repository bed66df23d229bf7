/*
 * Turns every entry of the car catalog into two prefabs, a drivable car and a ghost. Both start
 * from BuildLooks, so they share one tree of body, wheels and struts. BuildCar then adds
 * colliders, joints, the controller, effects and a recorder, while BuildGhost adds only stepped
 * motion to the three parts that the recorder follows. The steps depend on their order: the parts
 * must be placed before the struts are measured, and the body gets its Rigidbody before wheels are
 * joined to it.
 */
#include "content/level/car_templates.h"

#include "content/data/car_catalog.h"
#include "content/level/race_order.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_recorder.h"
#include "race/car/car_controller.h"
#include "race/car/car_parts.h"
#include "race/car/car_sensors.h"
#include "race/car/flicker.h"
#include "race/car/sprite_renderer_customizer.h"
#include "race/car/suspension_strut.h"

namespace zentrail {
namespace {

constexpr float kSecondsPerSample = 0.1f;
constexpr float kCabinInset = 0.05f;

// Each puff grows from 0.45 to 1.4 while its opacity falls from 0.9 to 0, so it thins out instead
// of popping away. About 38 * 0.7 = 27 puffs are alive at a time. Gravity pulls them down, where
// that of the smoke lifts.
const ParticleStyle kDust{.rate = 38,
                          .lifetime = 0.7f,
                          .area = {0.4f, 0.2f},
                          .direction = 155,
                          .speed = 5,
                          .gravity = {0, -2},
                          .start_size = 0.45f,
                          .end_size = 1.4f,
                          .start_color = Color::Hex(0xEADCC0, 0.9f),
                          .end_color = Color::Hex(0xEADCC0, 0),
                          .variation = 0.45f};

const ParticleStyle kSmoke{.rate = 16,
                           .lifetime = 0.65f,
                           .direction = 170,
                           .spread = 14,
                           .speed = 2,
                           .gravity = {0, 2.5f},
                           .start_size = 0.3f,
                           .end_size = 1.2f,
                           .start_color = Color::Hex(0x8A8E98, 0.7f),
                           .end_color = Color::Hex(0xE6E8EC, 0)};

// Unlike dust and smoke these shrink, and they end at an opacity of 0.4 rather than 0. The short
// life keeps them few despite the high rate: about 60 * 0.3 = 18 at a time.
const ParticleStyle kSparks{.rate = 60,
                            .lifetime = 0.3f,
                            .area = {0.4f, 0.5f},
                            .direction = 180,
                            .spread = 12,
                            .speed = 18,
                            .start_size = 0.55f,
                            .end_size = 0.15f,
                            .start_color = Color::Hex(0xFBD81E),
                            .end_color = Color::Hex(0xF2542D, 0.4f),
                            .attached = true};

/// The parts that a recording follows, which a car and its ghost have in common.
struct Parts {
    // These refer to objects in the tree under the root, so a Parts value must not outlive that
    // tree.
    Object& body;
    Object& back_wheel;
    Object& front_wheel;
};

// `position` is relative to the parent. The layer is set on each call, and defaults to that of
// cars; a part with another role, such as the collector, has to pass its own.
Object& AddAt(Object& parent, std::string name, Vec2 position, int layer = layers::kCar) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    child.layer = layer;
    return child;
}

void AddStrut(Object& struts, const StrutSpec& spec, Object& body, Object& wheel) {
    constexpr float kGreatestStretch = 1;
    Object& part = struts.AddChild("Strut");
    auto& strut = part.Add<SuspensionStrut>();
    // One unit long and hinged at the middle of its left edge, so a scale along x equals the
    // length measured from that end.
    strut.picture = part.Add<SpriteRenderer>(Sprite::Load(spec.picture), Vec2{1, spec.width}, race_order::kCar);
    strut.picture->pivot = {0, 0.5f};
    strut.body = body;
    strut.wheel = wheel;
    strut.mount = spec.mount;
    // Measured between world positions as built, so body and wheel must already stand in their
    // places. A mount 0.6 from the wheel's centre gives a breaking length of 1.6.
    strut.breaking_length = Distance(body.ToWorld()(spec.mount), wheel.Position().xy()) + kGreatestStretch;
}

/// With one sorting order the older sprite is behind, so the struts come first, then the body, then the wheels.
Parts BuildLooks(Object& root, const CarSpec& spec) {
    // Lifts the body's origin so that the lowest edge of the bounds lies at the root's height: a
    // minimum of -0.9 puts the body at 0.9.
    const Vec2 middle{0, -spec.Bounds().min.y};
    auto& customizer = root.Add<SpriteRendererCustomizer>();
    Object& struts = root.AddChild("Struts");

    Object& body = AddAt(root, "Body", middle);
    AddAt(body, car_parts::kBodyPicture, spec.picture_box.Center())
        .Add<SpriteRenderer>(spec.paints.front().sprite, spec.picture_box.Size(), race_order::kCar);

    Object& wheels = root.AddChild(car_parts::kWheels);
    const auto add_wheel = [&](const char* name, const AxleSpec& axle) -> Object& {
        // Axle positions are relative to the body, but the wheels hang under a sibling of it, so
        // the body's offset is added here. Being no children of the body, the wheels can move
        // against it.
        Object& wheel = AddAt(wheels, name, middle + axle.position);
        // The sprite's size is the diameter: a radius of 0.5 gives a picture of 1 by 1.
        wheel.Add<SpriteRenderer>(Wheels().at(spec.default_wheel).sprite, Vec2{2, 2} * axle.radius, race_order::kCar);
        for (const StrutSpec& strut : StrutsOf(axle)) AddStrut(struts, strut, body, wheel);
        return wheel;
    };
    // Initializers in braces run from left to right, so the back wheel is always created before
    // the front one, in a car and in its ghost alike.
    const Parts parts{body, add_wheel(car_parts::kBackWheel, spec.back_wheel),
                      add_wheel(car_parts::kFrontWheel, spec.front_wheel)};
    // Comes last, when the pictures of the body and both wheels exist under the root.
    customizer.AutoSetup();
    return parts;
}

void AddTrigger(Object& object, const Rect& box) { object.Add<BoxCollider>(box.Size(), box.Center()).SetTrigger(true); }

void BuildChassis(Object& body, const CarSpec& spec) {
    body.tag = tags::kCar;
    // The controller has the mass doubled at its start.
    body.Add<Rigidbody>(spec.mass / 2).SetAngularDrag(spec.angular_drag);
    for (const Rect& box : spec.colliders) body.Add<BoxCollider>(box.Size(), box.Center());

    // Weightless, and just inside the roof's trigger: it only keeps a wreck from sinking in up to its bonnet.
    const Rect cabin{{spec.roof_trigger.min.x + kCabinInset, 0},
                     spec.roof_trigger.max - Vec2{kCabinInset, kCabinInset}};
    // A roof trigger from (-1, 0.4) to (1, 1.2) gives a cabin from (-0.95, 0) to (0.95, 1.15):
    // inset at the sides and the top, with its lower edge at the body's origin.
    body.Add<BoxCollider>(cabin.Size(), cabin.Center()).SetDensity(0);

    // An object of its own keeps the roof's trigger and DeadTrigger apart from the solid colliders
    // on the body.
    Object& roof = AddAt(body, "Roof", {});
    AddTrigger(roof, spec.roof_trigger);
    roof.Add<DeadTrigger>();

    // The collector has its own layer, which the level keeps from meeting ground, bridges and
    // cars. Its trigger spans the whole bounds of the car, not just the body's colliders.
    Object& collector = AddAt(body, "Collector", {}, layers::kCollector);
    collector.tag = tags::kCollector;
    AddTrigger(collector, spec.Bounds());
}

// The joint sits on the body and holds the wheel's new Rigidbody. The motor's torque is set here,
// but switching the motor on is left to the caller, which is why the joint is returned.
WheelJoint& MountWheel(Object& body, Object& wheel, const AxleSpec& axle) {
    auto& joint = body.Add<WheelJoint>(wheel.Add<Rigidbody>(axle.mass));
    joint.SetSuspension({.travel = axle.travel});
    joint.SetMotor({.max_torque = axle.motor_torque});
    wheel.Add<CircleCollider>(axle.radius);
    wheel.Add<GroundCheck>();
    return joint;
}

CarController::UpgradeData UpgradeTable(const UpgradeSpec& spec) {
    // The values are matched by position alone, as twelve pairs of minimum and maximum. Two
    // swapped entries would still compile and upgrade the wrong property, so keep this order in
    // step with the fields of UpgradeData.
    return {spec.engine.min,      spec.engine.max,      spec.pull_power.min,    spec.pull_power.max,
            spec.speed.min,       spec.speed.max,       spec.suspension.min,    spec.suspension.max,
            spec.damping.min,     spec.damping.max,     spec.friction.min,      spec.friction.max,
            spec.brake.min,       spec.brake.max,       spec.angular_speed.min, spec.angular_speed.max,
            spec.air_control.min, spec.air_control.max, spec.balance.min,       spec.balance.max,
            spec.lift_power.min,  spec.lift_power.max,  spec.down_force.min,    spec.down_force.max};
}

void BuildEffects(CarController& car, const CarSpec& spec) {
    Object& body = car.object();
    body.Add<AudioSource>().clip = {spec.engine_clip};
    AddAt(body, car_parts::kNitroPort, spec.nitro_port);
    // The port only marks where dust arises; the emitter is a separate child, which starts at the
    // body's origin. The smoke needs no such pair, as its emitter sits right at the exhaust.
    car.particlePosition = AddAt(body, "DustPort", spec.dust);
    car.wheelParticle = body.AddChild("Dust").Add<ParticleEmitter>(kDust, race_order::kDust);
    car.smoke = AddAt(body, "Smoke", spec.exhaust).Add<ParticleEmitter>(kSmoke, race_order::kDust);
    car.useSmoke = true;
}

void BuildCar(Object& root, const CarSpec& spec) {
    const auto [body, back_wheel, front_wheel] = BuildLooks(root, spec);
    BuildChassis(body, spec);
    MountWheel(body, back_wheel, spec.back_wheel).UseMotor(true);
    WheelJoint& front_joint = MountWheel(body, front_wheel, spec.front_wheel);

    auto& car = body.Add<CarController>();
    // A front axle without torque still gets its joint and suspension, but the controller is not
    // told of it as a second driven wheel. The back wheel's motor is switched on in any case.
    if (spec.front_wheel.motor_torque > 0) car.motorWheel2 = front_joint;
    car.data = UpgradeTable(spec.upgrades);
    car.centerOfMass = AddAt(body, "CenterOfMass", spec.center_of_mass);
    car.torqueDelay = spec.torque_delay;
    car.cameraDistance = spec.camera_distance;
    BuildEffects(car, spec);

    auto& recorder = root.Add<GhostRecorder>();
    // The order of body, back wheel, front wheel must match the order of the targets in
    // BuildGhost.
    recorder.targets = {body, back_wheel, front_wheel};
    recorder.frametime = kSecondsPerSample;
}

// A ghost gets no Rigidbody and no collider, so it cannot push the player's car or be stopped by
// the ground.
void BuildGhost(Object& root, const CarSpec& spec) {
    const auto [body, back_wheel, front_wheel] = BuildLooks(root, spec);
    auto& ghost = root.Add<Ghost>();
    for (Object* part : {&body, &back_wheel, &front_wheel}) ghost.targets.emplace_back(part->Add<SteppedMotion>());
}

std::vector<Prefab> OnePerCar(void (*build)(Object&, const CarSpec&)) {
    std::vector<Prefab> templates;
    for (const CarSpec& spec : Cars()) {
        // The closure keeps a reference to the catalog entry, so the list behind Cars() must
        // outlive the prefabs. Templates are added in catalog order, which makes a car's index
        // valid for both lists.
        templates.push_back({spec.name, [build, &spec](Object& root) { build(root, spec); }});
    }
    return templates;
}

}  // namespace

std::vector<Prefab> CarTemplates() { return OnePerCar(BuildCar); }
std::vector<Prefab> GhostTemplates() { return OnePerCar(BuildGhost); }

void NitroFlame(Object& root) {
    root.Add<ParticleEmitter>(kSparks, race_order::kDust);
    Object& tongue = root.AddChild("Tongue");
    // With the pivot at 0.97 of a width of 4, the tongue reaches 3.88 to the left of the root and
    // 0.12 to the right, so it starts slightly inside whatever it is fixed to.
    tongue.Add<SpriteRenderer>(Sprite::Load("art/race/flame.svg"), Vec2{4, 0}, race_order::kFlames).pivot = {0.97f,
                                                                                                             0.5f};
    tongue.Add<Flicker>();
}

}  // namespace zentrail
