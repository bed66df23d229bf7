/*
 * Registers the prefabs that show an earning: a container with a canvas of its own, the amount as
 * text, and icons for coins, gold, experience and fuel. Only functions are registered here; each
 * fills in the root object it is called with.
 */
#include "content/effects/flying_currency.h"

#include "content/content.h"
#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shadow.h"
#include "foundation/prefab_paths.h"
#include "foundation/wallet/effect_coins_text.h"
#include "foundation/wallet/effect_earning.h"

namespace zentrail {
namespace {

void Container(Object& root) { kit::Edit(root).Fill().With<Canvas>(sorting::kFlyingCurrency); }

/// Large, with a thick edge and a deep shadow, to stand out on a bright sky even while it fades.
void FloatingAmount(Object& root) {
    root.Add<Text>("", TextStyle{.size = 80}).color = theme::kGold;
    kit::Edit(root)
        .With<Shadow>(theme::kInk, Vec2{0, -7})
        .With<Outline>(theme::kInk, Vec2{1.4f, 1.4f})
        .With<effect_coins_text>();
}

// The template keeps the pointer `icon`, not a copy of its text, so callers must pass a string
// that lives as long as the registration, such as a literal.
void RegisterIcon(std::string_view path, const char* icon, float size) {
    RegisterPrefab(path, [icon, size](Object& root) {
        root.Add<Image>(theme::Art(icon)).takes_pointer = false;
        kit::Edit(root).Size(size, size).With<effect_earning>();
    });
}

}  // namespace

void RegisterFlyingCurrency() {
    RegisterPrefab(prefabs::kEarningContainer, Container);
    RegisterPrefab(prefabs::kEarningText, FloatingAmount);
    RegisterIcon(prefabs::kCoinIcon, "coin", 60);
    RegisterIcon(prefabs::kGoldIcon, "gold", 80);
    RegisterIcon(prefabs::kExpIcon, "xp", 60);
    RegisterIcon(prefabs::kFuelIcon, "fuel", 72);
}

}  // namespace zentrail
