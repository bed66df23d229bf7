/*
 * Builds the menu's short sounds by laying notes, struck patterns and noise over one another with
 * Add, which takes the second at which a layer enters. The click and the swipe stay dry, while the
 * others pass through InRoom after their last layer, so that all layers share one reverb.
 * MenuEffects then pairs each signal with its name and level.
 */
#include "notation.h"
#include "sound.h"

namespace zentrail::sounds {
namespace {

Signal Click() {
    Oscillator pop;
    Signal click = Render(0.09, [&](double t) {
        return pop.Sine(Glide(520, 980, t / 0.03)) * Decay(t, 0.016) * Gate(t, 0.001, 0.07, 0.02);
    });
    Add(click, Metal(1900, 0.004), 0, 0.5);
    return click;
}

/// Coins landing on a heap, further and further apart.
Signal CoinShower(int coins, double seconds) {
    // Seeding with the count gives each size of shower its own scatter, the same on every run.
    Noise chance(static_cast<unsigned>(coins));
    Signal shower;
    for (int coin = 0; coin < coins; ++coin) {
        const double progress = static_cast<double>(coin) / coins;
        // The power spreads the later coins out: of 24 in 1.1 s, the twelfth step falls at 1.1 *
        // 0.5^1.3 = 0.45 s. The jitter runs from 0 to 16 ms, so no coin lands before time 0.
        const double at = seconds * std::pow(progress, 1.3) + 0.008 * (1 + chance());
        Add(shower, Metal(2500 + 500 * chance(), 0.045), at, 1 - 0.7 * progress);
    }
    return shower;
}

Signal CoinsEarned(int coins, double seconds, std::string_view chime) {
    Signal earned = CoinShower(coins, seconds);
    Add(earned, Play(Bell, {0.07}, chime), 0, 0.8);
    return InRoom(earned, 0.2);
}

Signal Glitter(std::string_view run) {
    Signal glitter = Play(Bell, {0.055}, run);
    Add(glitter, Whoosh(5000, 9000, 0.6), 0, 0.05);
    return InRoom(glitter, 0.45, 1.1);
}

Signal CashRegister() {
    Signal till = Beat(Metal(620, 0.012), {0.035}, "Xxx");
    Add(till, Thud(130, 0.025), 0.02, 0.5);
    Add(till, Play(Bell, {0.2}, "G6+C7 - -"), 0.14);
    Add(till, CoinShower(6, 0.3), 0.2, 0.35);
    return InRoom(till, 0.2);
}

/// A ratchet, then a rising chime.
Signal Upgrade() {
    // The fifth click falls at 4 * 0.032 = 0.128 s, just ahead of both chimes at 0.14 s.
    Signal upgrade = Beat(Metal(1150, 0.008), {0.032}, "XxXxX");
    Add(upgrade, Play(Pluck, {0.06}, "G4 C5 E5 G5 - -"), 0.14, 0.7);
    Add(upgrade, Play(Bell, {0.06}, "G5 C6 E6 G6+C7 - - - -"), 0.14, 0.7);
    return InRoom(upgrade);
}

Signal Congratulations() {
    const Grid grid{0.11};
    Signal fanfare = Play(Brass, grid, "E4+G4 G4+C5 C5+E5 E5+G5 - C5+E5 F5+A5 - D5+B5 - E5+G5+C6 - - - - -");
    Add(fanfare, Play(RoundBass, grid, "C3 - - - - - F2 - G2 - C3 - - - - -"), 0, 0.4);
    // Step 10 is where the brass and the bass reach their last chord, 1.1 s in; the bells run at
    // twice their pace.
    Add(fanfare, Play(Bell, {grid.step / 2}, "C6 E6 G6 C7 G6 C7 E7 - - -"), grid.TimeOf(10), 0.35);
    Add(fanfare, Cymbal(0.3), grid.TimeOf(10), 0.3);
    return InRoom(fanfare, 0.3, 1.1);
}

}  // namespace

std::vector<Sound> MenuEffects() {
    return {
        Effect("click", Click(), -24),
        Effect("swipe", Whoosh(600, 2600, 0.22), -26, 0.3),
        Effect("coin_earning_one", CoinsEarned(6, 0.35, "G6 C7 - -"), -18, 3),
        Effect("coin_earning_pack", CoinsEarned(24, 1.1, "C6 E6 G6 C7 - - -"), -18),
        Effect("gold_shin_low", Glitter("G5 C6 D6 G6 - - -"), -19),
        Effect("gold_shin_high", Glitter("C6 E6 G6 A6 C7 D7 E7 G7 - - - -"), -19),
        Effect("gold_collect", InRoom(Play(Bell, {0.07}, "A5+E6 E6+A6 - - - -"), 0.4), -19),
        Effect("purchase", CashRegister(), -18),
        Effect("upgrade", Upgrade(), -18),
        Effect("congratulations", Congratulations(), -16),
    };
}

}  // namespace zentrail::sounds
