/*
 * Shows the track and mode that play will start, and opens the place to change them on a click.
 * NextRace builds the card and hands three of its widgets to a component on it. That component
 * reads the game manager's current state in each late frame, so whoever changes the track or mode
 * need not notify the card.
 */
#include "content/garage/next_race.h"

#include "content/data/track_catalog.h"
#include "content/home/track_cards.h"
#include "content/home/track_pictures.h"
#include "content/kit/kit.h"
#include "meta/home/home_manager.h"
#include "race/game_manager.h"
#include "race/modes/scene_utils.h"

namespace zentrail {
namespace {

// Sections count from zero, so section 2 reads "TRACK 3", and a manager without a raced section
// gives "TRACK 1". The lambda keeps the manager untouched in modes that show no number.
std::string ModeCaption(int track) {
    const auto section = [] { return (*GameManager::ActiveManager)->RacedSection().value_or(0) + 1; };
    switch (GameManager::ActiveGameMode()) {
        case GameMode::DeferredRace:
            return fmt::format("RACE · TRACK {}", section());
        case GameMode::TimeTrial:
            return fmt::format("TIME TRIAL · TRACK {}", section());
        case GameMode::LastManStanding:
            return "LAST MAN STANDING";
        default:
            return track == kTutorialLevel ? "TUTORIAL" : "ADVENTURE";
    }
}

// With no active mode descriptor the map opens, as for any mode that does not need to be online.
void ChooseAnother() {
    const GameModeDescriptor* mode = *GameManager::ActiveDescriptor;
    HomeManager& home = *HomeManager::Instance;
    mode != nullptr && mode->OnlineRequired() ? home.OpenChampionshipPanel() : home.OpenMapPanel();
}

class NextRaceDisplay : public Component {
public:
    Ref<Image> picture;
    Ref<Text> name, mode;

private:
    void OnLateFrame() override {
        const int track = GameManager::NextLevel();
        mode->text = ModeCaption(track);
        // The exchange stores the new track and returns the old one. An empty value equals no
        // track, so the first frame fills in name and picture; later ones load a sprite only on a
        // change. The mode is written before this test because it can change while the track
        // stays.
        if (track == std::exchange(shown_track_, track)) return;
        name->text = Track(track).name;
        picture->sprite = Sprite::Load(Track(track).Preview());
    }

    std::optional<int> shown_track_;
};

}  // namespace

kit::Widget<> NextRace(kit::Parent parent, Vec2 size) {
    auto card = PressableCard(parent, size).Named("NextRace").OnClick(ChooseAnother);
    auto& display = card.Add<NextRaceDisplay>();
    display.picture = kit::Group(card, "Preview").Fill(kRimInset).Add<Image>(Sprite(), Image::Fit::Cover);
    auto band = kit::Block(card, theme::kNight.WithAlpha(0.85f)).AlongBottom(42, kRimInset, kRimInset);
    PictureRim(card);
    display.name = kit::Label(card, "", 40).Fill({22, 12, 22, 48});
    display.mode = kit::Label(band, "", 26).Fill({16, 0, 16, 4}).Tinted(theme::kGold);
    return kit::Edit(card);
}

}  // namespace zentrail
