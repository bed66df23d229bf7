#pragma once

#include "pilot/race.h"
#include "race/car/car_controller.h"
#include "race/game_manager.h"
#include "support/game_test.h"

namespace zentrail {

/// The whole game, with short cuts into and within a race.
class RaceTest : public GameTest {
protected:
    static CarController& car() { return *CarController::Instance; }
    static GameManager& race() { return *GameManager::Instance; }

    /// Also waits out the first seconds, in which the car counts as standing on the ground wherever it is.
    void Enter(const RaceSetup& setup = {}) {
        EnterRace(pilot, setup);
        pilot.Wait(3);
    }

    /// Lifts the car, wheels and all, to `height` above the ground at `x`, and sends it off at `velocity`.
    static void PutCar(float x, float height = 2, Vec2 velocity = {}) {
        const float ground = Physics::Raycast({x, 500}, Vec2::Down(), 1000, layers::kGroundMask).value().point.y;
        const Vec2 shift = Vec2{x, ground + height} - car().body->Position();
        for (Rigidbody* part : car().object().Root().FindAllInChildren<Rigidbody>()) {
            part->SetPosition(part->Position() + shift);
            part->SetVelocity(velocity);
        }
    }

    /// Spins the car in the air until it has turned that many degrees counter-clockwise.
    void TiltCar(float degrees) {
        const auto is_turned = [&] {
            const bool is_there = std::abs(DeltaAngle(car().body->Rotation(), degrees)) < 4;
            car().body->SetAngularVelocity(is_there ? 0 : 180);
            return is_there;
        };
        pilot.WaitUntil(is_turned, "the tilt");
    }

    void DropCarOnItsRoof(float x) {
        car().ReleaseGas();
        PutCar(x, 25);
        TiltCar(180);
        pilot.WaitUntil([] { return car().IsDead(); }, "the crash");
    }

    /// Throws the car up and over onto its roof where it is, without the jump in its recording of moving it elsewhere.
    void FlipCar() {
        car().ReleaseGas();
        for (Rigidbody* part : car().object().Root().FindAllInChildren<Rigidbody>()) part->SetVelocity({5, 14});
        TiltCar(180);
        pilot.WaitUntil([] { return car().IsDead(); }, "the crash");
    }

    void WaitForRest() {
        pilot.WaitUntil([] { return !car().IsEnabled(); }, "the car to stop");
    }
};

}  // namespace zentrail
