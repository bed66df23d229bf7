/*
 * Builds what the player drives with: two pedals, the nitro button, and the fuel and RPM dials. A
 * PedalSpec describes a pedal, and Pedal joins its clear press area, its drawn plate and its keys
 * to the press and release functions. The controls share the group hud.buttons, while the dials
 * hang on the HUD itself.
 */
#include "content/race_screens/hud_parts.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/shortcut.h"
#include "race/screens/gauge.h"
#include "race/screens/play_gui.h"

namespace zentrail {
namespace {

constexpr float kDialSize = 220;

/// A pedal takes presses this far around it, as far as the screen's edges.
constexpr float kPedalReach = kHudMargin;

struct PedalSpec {
    const char* caption;
    const char* art;
    Color color;
    Vec2 corner;
    const char* arrow;
    const char* letter;
    std::vector<Key> keys;
};

kit::Widget<Image> KeyCap(kit::Parent parent, std::string name, float width) {
    auto cap = kit::Well(parent, {width, 42}, Color::Hex(0x454A57));
    cap->sprite = theme::RoundedSprite(10);
    kit::Paragraph(cap, std::move(name), {width, 42}, 26);
    return cap;
}

void ShowPress(Object& plate, bool is_down) {
    plate.SetLocalScale(is_down ? Vec2{0.97f, 0.86f} : Vec2{1, 1});
    plate.Get<Image>().color = is_down ? Color::Hex(0xB4BCCE) : Color::White();
}

void Pedal(kit::Parent parent, const PedalSpec& spec, void (*press)(), void (*release)()) {
    const Sprite art = theme::Art(spec.art);
    // The reach is added on both sides: with a reach of 20, art of 200 by 180 gets a press area of
    // 240 by 220.
    const Vec2 size = art.Size() + Vec2{2, 2} * kPedalReach;
    auto pedal = kit::Block(parent, Color::Clear()).Named(spec.caption).At(spec.corner).Size(size.x, size.y);

    auto plate = kit::Icon(pedal, art, art.Size()).At(kit::kBottom);
    // With the pivot at its foot, the plate is squashed downwards and its lower edge stays put.
    // The position is set after the pivot because it places that point, one reach above the area's
    // lower edge.
    plate.object().layout.pivot = kit::kBottom;
    plate.object().SetLocalPosition({0, kPedalReach});
    kit::Label(plate, spec.caption, 48).At(kit::kBottom, {0, 76}).Tinted(spec.color);
    kit::Icon(KeyCap(plate, "", 48).At(kit::kBottom, {-29, 32}), spec.arrow, 32);
    KeyCap(plate, spec.letter, 48).At(kit::kBottom, {29, 32});

    auto& events = pedal.With<Shortcut>(spec.keys, Shortcut::Mode::Hold).Add<PointerEvents>();
    events.on_down.Add(press);
    events.on_up.Add(release);
    // The plate's handle is captured by value, because the handler outlives this call.
    events.on_down.Add([plate] { ShowPress(plate, true); });
    events.on_up.Add([plate] { ShowPress(plate, false); });
}

void NitroButton(play_GUI& hud) {
    auto button = kit::Panel(hud.buttons, {210, 164}).Named("Nitro").At(kit::kBottomLeft, {362, kHudMargin});
    button->sprite = theme::ButtonSprite(theme::kBuy);
    kit::Icon(button, "nitro", 84).At(kit::kCenter, {-52, 22});
    // The cap's text and the key in the shortcut are set apart from each other, so change them
    // together.
    KeyCap(button, "SPACE", 124).Tinted(theme::kBuy.lip).At(kit::kBottom, {0, 24});
    hud.NO2_amount_txt = kit::Label(button, "", 48).At(kit::kCenter, {38, 22});
    hud.NO2_btn = button.Pressable().With<Shortcut>(std::vector{Key::Space}, Shortcut::Mode::Trigger);
}

kit::Widget<gauge> Dial(kit::Parent parent, std::string_view art, std::string caption, float x) {
    auto dial = kit::Icon(parent, art, kDialSize).Named(caption).At(kit::kBottom, {x, 20});
    kit::Label(dial, std::move(caption), 28).At(kit::kCenter, {0, -56});
    // AddGauges finds the needle by this name and uses what FindChild returns at once, so a rename
    // has to be made in both places.
    kit::Icon(dial, "race/needle", kDialSize).Named("NeedleBase");
    return kit::Widget(dial.Add<gauge>());
}

}  // namespace

void AddControls(play_GUI& hud) {
    hud.buttons = kit::Group(hud, "Controls");
    const PedalSpec brake{"BRAKE", "race/pedal_brake", Color::Hex(0xFF8A50), kit::kBottomLeft, "back",
                          "A",     {Key::Left, Key::A}};
    const PedalSpec gas{"GAS", "race/pedal_gas",    theme::kGoodText, kit::kBottomRight, "next",
                        "D",   {Key::Right, Key::D}};
    Pedal(hud.buttons, brake, play_GUI::Brake, play_GUI::ReleaseBrake);
    Pedal(hud.buttons, gas, play_GUI::Gas, play_GUI::ReleaseGas);
    NitroButton(hud);
}

void AddGauges(play_GUI& hud) {
    // Centres at -120 and 120 leave 20 between two dials of 220.
    constexpr float kApart = kDialSize / 2 + 10;
    hud.gauge_fuel = Dial(hud, "race/dial_fuel", "FUEL", -kApart);
    hud.gauge_speed = Dial(hud, "race/dial_rpm", "RPM", kApart);
    hud.gauge_fuel->object().FindChild("NeedleBase")->SetLocalRotation(gauge::kFullAngle);
    hud.gauge_speed->object().FindChild("NeedleBase")->SetLocalRotation(gauge::kEmptyAngle);

    auto flash = kit::Group(hud.gauge_fuel, "Flash").With<kit::Throb>(0.96f, 1.08f, 0.5f).Hidden();
    // Wider than the dial by 16, so the ring shows 8 beyond it on each side.
    kit::Icon(flash, "race/ring", kDialSize + 16).Tinted(theme::kDanger.face);
    kit::Label(flash, "LOW FUEL", 46).At(kit::kCenter, {0, 152}).Tinted(theme::kBadText);
    hud.lowFuelFlash = flash;
    hud.fuel_icon = kit::Icon(hud.gauge_fuel, "fuel", 76).At(kit::kCenter, {-104, -68});
}

}  // namespace zentrail
