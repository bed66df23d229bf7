#include "pilot/flood_room.h"

#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "content/data/track_catalog.h"
#include "content/data/track_profile.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "online/api/api_records.h"
#include "online/ghosts/ghost_container.h"
#include "pilot/flood.h"

namespace zentrail {
namespace {

using R = APIRecords;
using Clock = std::chrono::steady_clock;

/// The status and body of the answer to `request`, sent from `source` to the server on `port` of 127.0.0.1; 0 if
/// there was none within 30 s.
std::pair<int, std::string> AskFrom(const std::string& source, int port, const std::string& request) {
    return Ask(port, request, std::chrono::seconds(30), source);
}

/// A session of one account, made at its first use.
struct Session {
    std::string token;
    std::string id;
};

std::pair<int, Session> LogIn(const std::string& source, int port, const std::string& name) {
    const auto login = R::ToJson(R::LoginRequest{name, "a password of " + name});
    const auto [status, body] = AskFrom(source, port, RawRequest("POST", "/auth/login", "", login));
    if (status != 200) return {status, {}};
    const auto session = R::FromJson<R::LoginResponse>(body);
    return {status, {session.token, session.user.id}};
}

/// A place of an account: the path of its run, with the user id left open, and where a car starts on its level.
struct Place {
    std::string path;
    float start;
};

std::vector<Place> Places() {
    constexpr float kStartLead = 0.5f;
    std::vector<Place> places;
    for (const char* kind : {"championships", "adventures"}) {
        for (int track = 0; track < kTrackCount; ++track) {
            for (int section = 0; section < kSectionCount; ++section) {
                places.push_back({fmt::format("{}/{{}}/Level{}-{}/2", kind, track, section),
                                  Track(track).profile.SectionStart(section) + kStartLead});
            }
            places.push_back({fmt::format("{}/{{}}/Level{}_lms/2", kind, track), kStartLead});
        }
    }
    return places;
}

/// An unfinished run of `seconds` sampled every 0.1 s from `start`: standing there
/// with one part if `pace` is 0, else a body and two wheels rolling at `pace` m/s to and fro over its first 200 m, each
/// sample shaken by a few millimetres so that it packs as badly as a run of the game may.
std::string Run(float start, float seconds, float pace) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> shake(-0.004f, 0.004f);
    std::vector<GhostFrame> frames;
    for (int i = 0; i <= static_cast<int>(seconds * 10); ++i) {
        const float way = std::fmod(pace * static_cast<float>(i) / 10, 400.0f);
        const float x = start + std::min(way, 400 - way);
        auto& frame = frames.emplace_back(static_cast<float>(i) * 100);
        frame.states = {{{x, 2}, 0}};
        if (pace > 0) {
            frame.states = {{{x + shake(random), 2 + shake(random)}, 0},
                            {{x - 2 + shake(random), 1 + shake(random)}, 0},
                            {{x + 2 + shake(random), 1 + shake(random)}, 0}};
        }
    }
    R::RunData run{.platform = "Linux", .finished = false, .car = 2, .runtime = seconds};
    run.SetBytes(PackGhost(GhostPayload({"Flood", 0, 2, 0, 0, seconds, std::move(frames)})));
    return run.ToString();
}

}  // namespace

std::string RoomFloodFigures::ToJson() const {
    return fmt::format(
        R"({{"run_seconds":{:.0f},"run_bytes":{},"offered":{},"stored":{},"stored_mib":{:.1f},"fill_seconds":{:.1f},)"
        R"("player_login":{},"player_run":{},"opponents":{},"flood_opponents":{}}})",
        run_seconds, run_bytes, offered, stored, stored_mib, fill_seconds, player_login, player_run, opponents,
        flood_opponents);
}

RoomFloodFigures RunRoomFlood(const RoomFloodSetup& setup) {
    const auto ask = [&](const std::string& source, const Session& session, const std::string& method,
                         const std::string& path, const std::string& body) {
        return AskFrom(source, setup.port, RawRequest(method, path, session.token, body));
    };
    const auto places = Places();
    RoomFloodFigures figures;

    // The largest run that the server takes, tried on the first places: the standing run of an ill-meaning client, and
    // drives of an hour and shorter.
    const auto [status, first] = LogIn(setup.flood_address, setup.port, "flood-0");
    if (status != 200) throw Error("the flood cannot log in: status {}", status);
    const std::pair<float, float> tries[] = {{8700, 0}, {3600, 10}, {1800, 10}, {900, 10}, {600, 10}, {300, 10}};
    float best_pace = 0;
    std::size_t best_bytes = 0;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < std::size(tries); ++i) {
        const auto [seconds, pace] = tries[i];
        auto offer = Run(places[i].start, seconds, pace);
        ++figures.offered;
        if (ask(setup.flood_address, first, "PUT", "/" + fmt::format(fmt::runtime(places[i].path), first.id), offer)
                .first != 200) {
            continue;
        }
        ++figures.stored;
        if (offer.size() <= best_bytes) continue;
        figures.run_seconds = seconds;
        best_pace = pace;
        best_bytes = offer.size();
    }
    if (best_bytes == 0) throw Error("the server takes none of the runs tried");
    figures.run_bytes = best_bytes;

    bool is_refused = false;
    for (int account = 0; account < setup.accounts; ++account) {
        const auto [login, session] = LogIn(setup.flood_address, setup.port, fmt::format("flood-{}", account));
        if (login != 200) {
            is_refused = true;
            continue;
        }
        for (const auto& place : places) {
            if (account == 0 && &place < &places[std::size(tries)]) continue;
            ++figures.offered;
            const auto run = Run(place.start, static_cast<float>(figures.run_seconds), best_pace);
            const bool is_stored =
                ask(setup.flood_address, session, "PUT", "/" + fmt::format(fmt::runtime(place.path), session.id), run)
                    .first == 200;
            figures.stored += is_stored ? 1 : 0;
            if (!is_stored && !is_refused) {
                is_refused = true;
                figures.fill_seconds = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
    }
    if (!is_refused) figures.fill_seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.stored_mib = static_cast<double>(figures.stored) * static_cast<double>(best_bytes) / (1 << 20);

    const auto [login, player] = LogIn(setup.player_address, setup.port, "Newcomer");
    figures.player_login = login;
    figures.player_run = ask(setup.player_address, player, "PUT", "/championships/" + player.id + "/Level0-0/2",
                             Run(places[0].start, 30, 10))
                             .first;
    const auto race = R::ToJson(R::GetOpponentsRequest{"Level0-0", 2, "random", 12});
    const auto [asked, body] = ask(setup.player_address, player, "POST", "/opponents", race);
    if (asked == 200) {
        for (const auto& opponent : R::FromJson<R::GetOpponentsResponse>(body).opponents) {
            ++figures.opponents;
            figures.flood_opponents += opponent.user.username.starts_with("flood-") ? 1 : 0;
        }
    }
    return figures;
}

}  // namespace zentrail
