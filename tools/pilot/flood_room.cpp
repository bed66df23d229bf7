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
#include "pilot/road_poses.h"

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

/// A place of an account: the path of its run, with the user id left open, the track, and the stretch of it that a
/// car drives on its level.
struct Place {
    std::string path;
    int track;
    float start;
    float finish;
};

std::vector<Place> Places() {
    constexpr float kStartLead = 0.5f;
    std::vector<Place> places;
    for (const char* kind : {"championships", "adventures"}) {
        for (int track = 0; track < kTrackCount; ++track) {
            const TrackProfile& road = Track(track).profile;
            for (int section = 0; section < kSectionCount; ++section) {
                places.push_back({fmt::format("{}/{{}}/Level{}-{}/2", kind, track, section), track,
                                  road.SectionStart(section) + kStartLead, road.SectionEnd(section)});
            }
            places.push_back({fmt::format("{}/{{}}/Level{}_lms/2", kind, track), track, kStartLead, road.Length()});
        }
    }
    return places;
}

/// The garage's third car, whose runs these are.
constexpr Axles kThirdCar{.back = -1.8f, .front = 1.85f, .depth = 0.92f, .radius = 0.84f};

/// An unfinished run of `seconds` in that car, sampled every 0.1 s, rolling on the road from the place's start at a
/// pace that keeps it short of the finish; each sample is shaken by a few millimetres so that it packs as badly as a
/// run of the game may.
std::string Run(const Place& place, float seconds) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> shake(-0.004f, 0.004f);
    const TrackProfile& road = Track(place.track).profile;
    const float pace = std::min(10.0f, (place.finish - place.start - 5) / seconds);
    std::vector<GhostFrame> frames;
    for (int i = 0; i <= static_cast<int>(seconds * 10); ++i) {
        auto& frame = frames.emplace_back(static_cast<float>(i) * 100);
        frame.states = OnTheRoad(road, place.start + pace * static_cast<float>(i) / 10, kThirdCar);
        for (auto& part : frame.states) part.position = part.position + Vec3(shake(random), shake(random));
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

    // The largest run that the server takes, tried on the first places: drives of the longest that a tank lasts and
    // shorter.
    const auto [status, first] = LogIn(setup.flood_address, setup.port, "flood-0");
    if (status != 200) throw Error("the flood cannot log in: status {}", status);
    const float tries[] = {300, 240, 180, 120, 60};
    std::size_t best_bytes = 0;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < std::size(tries); ++i) {
        const float seconds = tries[i];
        auto offer = Run(places[i], seconds);
        ++figures.offered;
        if (ask(setup.flood_address, first, "PUT", "/" + fmt::format(fmt::runtime(places[i].path), first.id), offer)
                .first != 200) {
            continue;
        }
        ++figures.stored;
        if (offer.size() <= best_bytes) continue;
        figures.run_seconds = seconds;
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
            const auto run = Run(place, static_cast<float>(figures.run_seconds));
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
    figures.player_run =
        ask(setup.player_address, player, "PUT", "/championships/" + player.id + "/Level0-0/2", Run(places[0], 30))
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
