/*
 * Small components that each act once, on start: they log a height or the presence of a wallet
 * display, remove that display, or set a mass.
 */
#include "meta/cheats/probes.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "foundation/wallet/shop_gui.h"

namespace zentrail {

void test::OnStart() {
    const Vec2 origin = object().Position().xy();
    const auto hit = Physics::Raycast(origin, Vec2::Down(), 1000);
    // From y = 12 over ground at 9.5 this logs 2.500000; ground more than 1000 units down counts
    // as nothing below.
    Log::Info("{}: {}", object().name, hit ? std::to_string(origin.y - hit->point.y) : "nothing below");
}

void test_1::OnStart() { Log::Info("{} ({})", object().name, object().Find<shop_GUI>() ? "shop_GUI" : "no shop_GUI"); }

void test_2::OnStart() {
    if (auto* display = object().Find<shop_GUI>()) display->Destroy();
}

void test_3::OnStart() { object().Child(0).Get<Rigidbody>().SetMass(30); }

}  // namespace zentrail
