/*
 * Turns recorded runs into ghost cars that take part in a race as players. LineUp passes each run
 * to Join, which checks it, creates the ghost, attaches a DeferredOpponent and has the shared
 * Wardrobe paint it; a run that fails is logged and skipped. During the race OnFrame watches for
 * the ghost's finish, and once the race has ended the stored run supplies the result.
 */
#include "online/modes/deferred_opponent.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tables.h"
#include "meta/customization/customization.h"
#include "meta/customization/customization_setup.h"
#include "online/account/name_check.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_manager.h"
#include "race/car/car_controller.h"
#include "race/car/sprite_renderer_customizer.h"
#include "race/game_manager.h"
#include "race/scenery/name_tag.h"

namespace zentrail {
namespace {

constexpr float kSecondsInADay = 24 * 60 * 60;

/// A ghost car draws its body and its wheels at two neighbouring sorting orders.
constexpr int kOrdersPerGhost = 2;

/// The paints that no racer has taken yet, by car.
class Wardrobe {
public:
    // Takes the player's paint out of the normal ones, so that no ghost gets it from there.
    explicit Wardrobe(const CarController& player) {
        std::erase(normal_[player.CarID()], player.Customizer().GetPaint());
    }

    /// The first and the fifth ghost stand out in a special paint. With none left, a ghost keeps its recorded look.
    void Dress(const Ghost& ghost, int number) {
        const int car = ghost.CarIndex();
        const bool stands_out = (number == 0 || number == 4) && !special_[car].empty();
        // Each group stands in for the other: an ordinary ghost takes a special paint once the
        // normal ones of its car are used up, and a ghost that should stand out takes a normal one
        // if no special is left.
        Customization::Indexes& paints = stands_out || normal_[car].empty() ? special_[car] : normal_[car];
        if (paints.empty()) return;

        const int paint = Random().Pick(paints);
        // `paints` refers into the map, so the paint is gone for the later ghosts too.
        std::erase(paints, paint);
        const Sprite suited = CustomizationSetup::Load().GetWheel(Customization::GetPaint(car, paint));
        const int wheel = Customization::GetWheelIndex(suited);
        ghost.Customizer().ChangePaint(car, paint);
        ghost.Customizer().ChangeWheels(wheel);
        Log::Info("Car {} ghost changed (paint: {}, wheel: {})", car, paint, wheel);
    }

private:
    std::map<int, Customization::Indexes> normal_ = Customization::GetAllPaints(false);
    std::map<int, Customization::Indexes> special_ = Customization::GetAllPaints(true);
};

/// Throws if the run cannot be raced, and then leaves no car behind.
DeferredOpponent& Join(const APIRecords::ChampionshipObject& run, int number, Wardrobe& wardrobe) {
    if (!IsPlausible(run.data)) throw Error("its car or its time is out of range");
    Ghost& ghost = GhostManager::Instance->CreateOpponent(run.data);
    // From here on a car exists, so a failure has to destroy it before LineUp hears of the error.
    try {
        auto& opponent = ghost.object().Add<DeferredOpponent>();
        opponent.Initialize(run);
        // Ghost 0 gets order 0, ghost 1 order 2 and ghost 2 order 4, which keeps the layers of two
        // cars from mixing.
        ghost.SetOpacity(1, number * kOrdersPerGhost);
        wardrobe.Dress(ghost, number);
        return opponent;
    } catch (...) {
        ghost.object().Destroy();
        throw;
    }
}

}  // namespace

// Both limits are inclusive, and a NaN time fails the comparisons.
bool IsPlausible(const APIRecords::RunData& run) {
    return IsIndexOf(run.car, *Customization::Cars) && run.runtime >= 0 && run.runtime <= kSecondsInADay;
}

std::vector<DeferredOpponent*> DeferredOpponent::LineUp(const std::vector<APIRecords::ChampionshipObject>& runs,
                                                        int count, const CarController& player) {
    Wardrobe wardrobe(player);
    std::vector<DeferredOpponent*> opponents;
    for (const APIRecords::ChampionshipObject& run : runs) {
        if (std::ssize(opponents) >= count) break;
        try {
            // The number counts accepted runs only: if the second of three runs is rejected, the
            // third becomes number 1 and leaves no gap in the orders.
            opponents.push_back(&Join(run, static_cast<int>(opponents.size()), wardrobe));
        } catch (const std::exception& error) {
            Log::Warning("Left out the run of {}: {}", LoggedName(run.user.data.name), error.what());
        }
    }
    return opponents;
}

void DeferredOpponent::OnCreate() { target = object().Get<Ghost>().Body(); }

// OnCreate must have set `target` before this runs, because ShowName dereferences it for the name
// tag.
void DeferredOpponent::Initialize(APIRecords::ChampionshipObject data) {
    championshipData = std::move(data);
    ghost = object().Get<Ghost>();
    ShowName(CleanName(championshipData.user.data.name));
    Log::Info("name: {}", display_name_);
    Log::Info("finished: {}", championshipData.data.finished);
}

void DeferredOpponent::StartReplay() { ghost->StartReplay(); }

bool DeferredOpponent::ReachedFinishLine() const {
    return GameManager::RaceEnded() ? championshipData.data.finished : finishMethodCalled;
}

// A ghost still driving at the end gets its recorded time: if the race ends at 40 s, a run of 42 s
// counts as 42, without waiting for the replay.
float DeferredOpponent::RecordingTime() const {
    return GameManager::RaceEnded() ? championshipData.data.runtime : (*GameManager::ActiveManager)->RecordingTime();
}

void DeferredOpponent::ShowName(const std::string& name) {
    display_name_ = name;
    NameTagManager::Instance->CreateNameTag(*target, name, true);
}

void DeferredOpponent::OnFrame() {
    if (finishMethodCalled || !GameManager::RaceStarted() || GameManager::RaceEnded()) return;
    // The flag is set before the callback, so the callback already sees this racer as finished,
    // and it stays set, so the finish is reported once.
    finishMethodCalled = GameManager::Instance->FinishConditionsMet(*this);
    if (finishMethodCalled) GameManager::Instance->OnFinishLineReached(*this);
}

}  // namespace zentrail
