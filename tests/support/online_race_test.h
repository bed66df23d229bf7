#pragma once

#include "content/data/track_catalog.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/settings.h"
#include "meta/wallet/money_handler.h"
#include "online/account/user_manager.h"
#include "online/api/api.h"
#include "online/ghosts/ghost_container.h"
#include "online/screens/result_board.h"
#include "support/await.h"
#include "support/race_test.h"
#include "support/sample_ghost.h"

namespace zentrail {

inline void PrintTo(const Prize& prize, std::ostream* out) {
    *out << prize.coins << " coins, " << prize.experience << " XP";
}

/// A logged-in player on the home screen, whose local server can be stocked with other players' runs.
class OnlineRaceTest : public RaceTest {
protected:
    void SetUp() override { LogIn(); }

    void LogIn() {
        GoHome(pilot);
        pilot.WaitUntil(UserManager::IsLoggedIn, "the login");
    }

    /// A run on the first track at an even speed, from `from` to `to` in that many seconds, sampled as the game samples
    /// a race; a finished one rolls on for a second.
    static API::RunData EvenRun(float from, float to, float seconds, bool finished = true, int car = 1) {
        std::vector<GhostFrame> frames;
        for (int sample = 0; sample < std::lround((seconds + (finished ? 1 : 0)) * 10); ++sample) {
            const float time = static_cast<float>(sample) / 10;
            const float x = from + (to - from) * time / seconds;
            frames.emplace_back(time * 1000).states = OnTheRoad(Track(0).profile, x);
        }
        API::RunData run{.platform = "Linux", .finished = finished, .car = car, .runtime = seconds};
        run.SetBytes(PackGhost(GhostPayload({"", 0, car, 0, 0, seconds, std::move(frames)})));
        return run;
    }

    /// Uploads the run from the account of that name.
    static void UploadAs(const std::string& name, const std::string& key, const API::RunData& run) {
        const auto login = API::FromJson<API::LoginResponse>(
            Send("POST", "/auth/login", "", API::ToJson(API::LoginRequest{name, "a password"})));
        Send("PUT", "/users/" + login.user.id, login.token, API::ToJson(API::UserObject::Data{.name = name}));
        Send("PUT", "/championships/" + login.user.id + "/" + key + "/2", login.token, API::ToJson(run));
    }

    static std::optional<API::ChampionshipObject> StoredRun(const std::string& key) {
        Workers::WaitUntilIdle(std::chrono::seconds(30));
        return Await(API::Instance->GetChampionship((*UserManager::User)->id, key));
    }

    template <class Descriptor>
    static auto& Install(auto... section) {
        const auto& settings = GameModeDescriptor::Load(Descriptor().GameMode())->template As<Descriptor>();
        const auto manager = settings.CreateManager(section...);
        GameManager::ChangeRaceMode(&settings, manager);
        return *manager;
    }

    /// From the menus, through the loader and the countdown.
    void StartRace() {
        GameManager::StartGame();
        WaitForGo();
    }

    void WaitForGo() {
        pilot.WaitUntil([] { return GameManager::RaceStarted() && !GameManager::RaceEnded() && GameManager::Instance; },
                        "the start");
    }

    /// Lets the race clock run up to `seconds`, and then sends the car rolling on from just past `x`.
    void ArriveAt(float x, float seconds) {
        pilot.WaitUntil([&] { return car().RecordingTime() >= seconds; }, "the clock", 60);
        PutCar(x + 1, 2, {8, 0});
        pilot.Wait(0.1);
    }

    /// Carries the car along the track at an even pace, across `x` when the race clock reads `seconds`; unlike a jump
    /// there, this is a drive that the server keeps as long as the pace is one that a car can go.
    void CarryTo(float x, float seconds) {
        const float from = car().Position().x;
        const float began = car().RecordingTime();
        const float pace = (x - from) / (seconds - began);
        const auto carry = [&] {
            const float time = car().RecordingTime();
            PutCar(from + pace * (time - began), 2, {pace, 0});
            return GameManager::RaceEnded() || time > seconds + 1;
        };
        pilot.WaitUntil(carry, "the arrival", 120);
    }

    /// Waits for the result, and gives what its board has added to the wallet.
    Prize WaitForBoard() {
        Prize before;
        const auto is_open = [&] {
            if (Scenes::Find<ResultBoard>() != nullptr) return true;
            before = {MoneyHandler::Coins(), MoneyHandler::Experience()};
            return false;
        };
        pilot.WaitUntil(is_open, "the result");
        return {MoneyHandler::Coins() - before.coins, MoneyHandler::Experience() - before.experience};
    }

    static int LitStars() {
        const ResultBoard& board = *Scenes::Find<ResultBoard>();
        return static_cast<int>(
            std::ranges::count_if(board.starImages, [&](const auto& star) { return star->sprite == board.goldStar; }));
    }

    /// The rows of the board, as in "1. Ann = 00:05:00".
    static std::vector<std::string> Standings() {
        const StandingsBoard& board = *Scenes::Find<StandingsBoard>();
        std::vector<std::string> rows;
        for (std::size_t row = 0; row < board.bands.size() && board.bands[row]->object().IsActive(); ++row) {
            rows.push_back(board.placeTexts[row]->text + " = " + board.timeTexts[row]->text);
        }
        return rows;
    }

    void LeaveBoard() {
        if (Scenes::Find<StandingsBoard>() != nullptr) pilot.Tap("NEXT");
        pilot.Tap("GARAGE");
        LogIn();
    }

private:
    static std::string Send(std::string method, const std::string& path, const std::string& token, std::string body) {
        const HttpResponse response =
            Await(SendRequest({.method = std::move(method),
                               .url = Settings::Current().server_url + path,
                               .headers = {"Token: " + token, "Content-Type: application/json"},
                               .body = std::move(body)}));
        EXPECT_EQ(response.status, 200) << path << ": " << response.body;
        return response.body;
    }
};

}  // namespace zentrail
