/*
 * Creates the objects that carry the game's services, each under a name of its own, and fills in
 * what some of them need. SpawnServices is the single way in: it places the interface root first,
 * then the sounds, the controllers and the remaining managers. Sounds and AppController put
 * together the objects that take more than one line.
 */
#include "content/services.h"

#include "content/ads/house_cards.h"
#include "content/level/car_templates.h"
#include "content/popups/common_popups.h"
#include "engine/scene/scenes.h"
#include "foundation/fb.h"
#include "foundation/game_controller.h"
#include "foundation/save_player_prefs.h"
#include "foundation/settings.h"
#include "foundation/sound/sound_manager.h"
#include "meta/rewards/daily_reward_manager.h"
#include "meta/store/iap_manager.h"
#include "online/api/api.h"
#include "online/ghosts/ghost_manager.h"
#include "services/notifications/notification_manager.h"

namespace zentrail {
namespace {

void Sounds(Object& root) {
    // Makes a child for one clip, named after it, and returns its AudioSource. The children belong
    // to the root, so SoundManager holds references only. A separate source per clip means that
    // loop can differ from sound to sound.
    const auto source = [&root](const char* clip) -> AudioSource& {
        auto& added = root.AddChild(clip).Add<AudioSource>();
        added.clip = {clip};
        return added;
    };
    auto& sounds = root.Add<SoundManager>();
    sounds.click = source("click");
    sounds.coin_earning_pack = source("coin_earning_pack");
    sounds.coin_earning_one = source("coin_earning_one");
    sounds.car_start_1 = source("car_start_1");
    sounds.car_start_2 = source("car_start_2");
    sounds.swipe = source("swipe");
    sounds.mainMusic = source("mainMusic");
    sounds.congratulations = source("congratulations");
    sounds.purchase = source("purchase");
    sounds.upgrade = source("upgrade");
    sounds.gold_shin_low = source("gold_shin_low");
    sounds.gold_shin_high = source("gold_shin_high");
    sounds.gold_collect = source("gold_collect");
    sounds.level_music = source("level_music");
    sounds.coin_play = source("coin_play");
    sounds.success = source("success");
    sounds.win_male = source("win_male");
    sounds.failure = source("failure");
    sounds.crash = source("crash");
    sounds.crash1 = source("crash1");
    sounds.crash2 = source("crash2");
    sounds.crash3 = source("crash3");
    sounds.beep = source("beep");
    sounds.refuel = source("refuel");
    sounds.no2 = source("no2");
    sounds.flag = source("flag");
    sounds.woohoo = source("woohoo");
    sounds.wow = source("wow");
    sounds.awasome = source("awasome");
    sounds.amazing = source("amazing");
    sounds.great = source("great");
    // These lines have to follow the assignments above, as they reach the sources through the
    // manager's references. The other sources keep AudioSource's default for loop.
    sounds.mainMusic->loop = true;
    sounds.level_music->loop = true;
}

// Both components share one object, with game_controller added before fb.
void AppController(Object& root) {
    root.Add<game_controller>();
    root.Add<fb>();
}

}  // namespace

void SpawnServices() {
    InterfaceRoot(Scenes::Spawn("share_GUI"));
    Sounds(Scenes::Spawn("SoundManager"));
    AppController(Scenes::Spawn("game_controller"));
    Scenes::Spawn("SavePlayerPrefs").Add<SavePlayerPrefs>();
    Scenes::Spawn("NotificationManager").Add<NotificationManager>();
    Scenes::Spawn("DailyRewardManager").Add<DailyRewardManager>();
    Scenes::Spawn("IAPManager").Add<IAPManager>();
    // The templates are assigned once Add has returned, so GhostManager's constructor can't count
    // on them.
    Scenes::Spawn("GhostManager").Add<GhostManager>().ghosts = GhostTemplates();
    AdService(Scenes::Spawn("AdManager"));
    // The address is read from the settings at this moment and passed to the constructor, so the
    // settings must be ready before the services are spawned.
    Scenes::Spawn("API").Add<API>(Settings::Current().server_url);
}

}  // namespace zentrail
