/*
 * Turns a split request into a status and a JSON body. Handle checks the body's size, then sends a
 * login straight to its handler and the rest through Route, which answers two endpoints without a
 * session and looks up the user before RouteLoggedIn picks a handler by method and path. Handlers
 * behind Route return only the JSON of a success; they throw Refused for anything else, and Handle
 * makes the reply of it. The store, the house runs and the random draw are shared between threads
 * and used here inside Locked, whose mutex is not recursive, so work given to it must not call
 * Locked again.
 */
#include "standins/server/service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "online/account/name_check.h"
#include "standins/server/json_shape.h"
#include "standins/server/mediation_config.h"
#include "standins/server/run_checks.h"

namespace zentrail::server {
namespace {

using R = APIRecords;

constexpr std::size_t kMaxRecordSize = 32 * 1024;
constexpr int kMaxOpponents = 12;
/// The game's largest body, a user's cars with their paints and wheels, nests 4 deep and holds fewer than 300 values.
constexpr int kMaxNesting = 16;
constexpr std::size_t kMaxValues = 4096;

/// Ends a request with a status other than 200.
struct Refused : Error {
    Refused(int code, const std::string& reason) : Error(reason), status(code) {}
    int status;
};

// Takes fixed reasons only; a reason that is put together at run time is thrown as Refused
// directly.
void Require(bool condition, int status, const char* reason) {
    if (!condition) throw Refused(status, reason);
}

/// Whether the request has this method and its path these segments, of which "*" stands for any.
bool Matches(const Request& request, std::string_view method, std::initializer_list<std::string_view> path) {
    const auto fits = [](std::string_view segment, std::string_view wanted) {
        return wanted == "*" || segment == wanted;
    };
    // The lengths must agree too: {"users", "*"} fits users/7 but neither users nor users/7/x. The
    // handlers rely on this when they index the path without a check.
    return request.method == method && std::ranges::equal(request.path, path, fits);
}

/// A parser would build the whole document of a body, tens of times its size, before it could refuse it.
void RequireSmallDocument(std::string_view body) {
    const auto shape = ShapeOf(body);
    // Both limits are inclusive: a depth of 16 passes and 17 is refused.
    Require(shape.depth <= kMaxNesting, 400, "The body nests deeper than any that the game sends");
    Require(shape.values <= kMaxValues, 400, "The body holds more values than any that the game sends");
}

template <class Record>
Record Body(const Request& request) {
    RequireSmallDocument(request.body);
    try {
        return R::FromJson<Record>(request.body);
    } catch (const Error& error) {
        // Left as a plain Error, a malformed body would reach Handle's last catch and be answered
        // and logged as a failure of the server.
        throw Refused(400, error.what());
    }
}

/// The records' reader takes a missing field as an empty one, which would wipe what is stored.
bool HasFields(std::string_view body, std::initializer_list<const char*> keys) {
    // Parses without exceptions: broken JSON gives a discarded value, which is not an object, so
    // the answer is false. A field that is null counts as missing.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    return json.is_object() &&
           std::ranges::all_of(keys, [&](const char* key) { return json.contains(key) && !json[key].is_null(); });
}

std::string IdReply(int id) { return R::ToJson(R::IdResponse{std::to_string(id)}); }

Store OpenStore(const std::filesystem::path& file, std::uint64_t max_size) {
    try {
        return Store(file, max_size);
    } catch (const Database::Damaged& error) {
        // Only a damaged file gets a second try. Any other error, or a failure of that second try,
        // leaves the constructor of Service, and the server then answers 503.
        Database::SetAside(file, error.what());
        return Store(file, max_size);
    }
}

HouseRuns OpenHouseRuns(const std::filesystem::path& file) {
    try {
        return HouseRuns(file);
    } catch (const std::exception& error) {
        Log::Error("Server: {}: {}", file.string(), error.what());
        // Unlike the store, the house runs are optional: whatever goes wrong with them, the server
        // starts without them.
        return {};
    }
}

}  // namespace

Reply Reply::Refusal(int status, std::string reason) {
    return {status, R::ToJson(R::ErrorResponse{std::move(reason)})};
}

// Looks at the method and path alone, because the HTTP side asks for the limit before it has read
// the body.
std::size_t MaxBodySize(const Request& request) {
    const bool is_run = Matches(request, "PUT", {"adventures", "*", "*", "*"}) ||
                        Matches(request, "PUT", {"championships", "*", "*", "*"});
    return is_run ? kMaxRunBodySize : kMaxRecordSize;
}

// Members are initialised in the order of their declaration, so options_ comes first and the
// others read it, not the moved-from parameter. The name lookup given to refusals_ takes the lock
// itself, so refusals_ must not be made to call it while the lock is held.
Service::Service(Options options)
    : options_(std::move(options)),
      store_(OpenStore(options_.data_folder / "server.db", options_.max_database_size)),
      house_(OpenHouseRuns(options_.house_runs)),
      random_(options_.seed),
      refusals_(options_.clock,
                [this](int user) { return Locked([&] { return store_.FindUser(user); }).value().username; }),
      logins_(options_, store_, mutex_) {}

Reply Service::Handle(const Request& request) {
    if (request.body.size() > MaxBodySize(request)) return Reply::Refusal(413, "The body is too large");
    try {
        // A login has no session yet, and its handler returns a whole Reply because it may need
        // another status or headers; the other endpoints return a body for a 200.
        if (Matches(request, "POST", {"auth", "login"})) return Login(request);
        return {200, Route(request)};
    } catch (const Refused& refused) {
        return Reply::Refusal(refused.status, refused.what());
    } catch (const Database::Full& error) {
        Log::Warning("Server: {}", error.what());
        return Reply::Refusal(507, "The server's storage is full");
    } catch (const std::exception& error) {
        Log::Error("Server: {}", error.what());
        // The cause goes to the log only; the client learns no details.
        return Reply::Refusal(500, "The server failed");
    }
}

std::string Service::Route(const Request& request) {
    if (Matches(request, "GET", {"server-time"})) return ServerTime();
    if (Matches(request, "GET", {"api", "mediation", "*", "*", "*"})) return MediationConfig();

    const auto user = Locked([&] { return store_.SessionUser(request.token); });
    // Comes before the endpoint is looked up, so an unknown path gets 401 without a session and
    // 404 with one.
    Require(user.has_value(), 401, "Not logged in");
    return RouteLoggedIn(request, *user);
}

std::string Service::RouteLoggedIn(const Request& request, int user) {
    using enum RunKind;
    if (Matches(request, "GET", {"auth", "logout"})) return Logout(request, user);
    if (Matches(request, "GET", {"users", "*"})) return GetUser(request);
    if (Matches(request, "PUT", {"users", "*"})) return PutUser(request, user);
    if (Matches(request, "GET", {"adventures", "*", "*"})) return GetRun(request, kAdventure);
    if (Matches(request, "PUT", {"adventures", "*", "*", "*"})) return PutRun(request, kAdventure, user);
    if (Matches(request, "GET", {"championships", "*", "*"})) return GetRun(request, kChampionship);
    if (Matches(request, "PUT", {"championships", "*", "*", "*"})) return PutRun(request, kChampionship, user);
    if (Matches(request, "POST", {"opponents"})) return Opponents(request, user);
    if (Matches(request, "POST", {"time-trial"})) return TimeTrial(request);
    throw Refused(404, "No such endpoint");
}

Reply Service::Login(const Request& request) {
    const auto [username, password] = Body<R::LoginRequest>(request);
    return logins_.LogIn(username, password, request.address);
}

std::string Service::Logout(const Request& request, int user) {
    Locked([&] { store_.CloseSession(request.token); });
    return IdReply(user);
}

std::string Service::GetUser(const Request& request) {
    // An id that is not a number is looked up as 0.
    const auto user = Locked([&] { return store_.FindUser(ParseInt(request.path[1]).value_or(0)); });
    Require(user.has_value(), 404, "No such user");
    return user->ToString();
}

std::string Service::PutUser(const Request& request, int user) {
    // An id that is not a number parses to nothing, which equals no user, so it is refused with
    // 403 as well.
    Require(ParseInt(request.path[1]) == user, 403, "Not your account");
    // Body checks this again, but HasFields builds the whole document before that.
    RequireSmallDocument(request.body);
    Require(HasFields(request.body, {"name", "cars"}), 400, "A name and a list of cars are needed");
    const auto data = Body<R::UserObject::Data>(request);
    Require(CharacterCount(data.name) <= R::UserObject::kMaxNameLength, 400, "The name is too long");
    if (const auto problem = ProblemWithName(data.name)) throw Refused(400, *problem);
    Locked([&] { store_.UpdateUser(user, data); });
    return IdReply(user);
}

std::string Service::GetRun(const Request& request, RunKind kind) {
    // Finds and reads the run under one lock, so that no other request can change the store
    // between the two steps.
    const auto run = Locked([&]() -> std::optional<R::RunObject> {
        const auto id = store_.FindRun(kind, ParseInt(request.path[1]).value_or(0), request.path[2]);
        return id ? std::optional(store_.Run(*id)) : std::nullopt;
    });
    Require(run.has_value(), 404, "No run on this level");
    return run->ToString();
}

std::string Service::PutRun(const Request& request, RunKind kind, int user) try {
    Require(ParseInt(request.path[1]) == user, 403, "Not your run");
    const auto& level = request.path[2];
    const auto version = ParseInt(request.path[3]);
    // The version is tested first, since it may only be dereferenced if the segment was a number.
    Require(version && IsGameLevel(level, *version), 400, "The game has no such level key and version");

    const auto run = Body<R::RunData>(request);
    if (const auto problem = ProblemWithRun(run, level)) throw Refused(400, *problem);
    return IdReply(Locked([&] { return store_.OfferRun({kind, user, level, *version}, run); }));
} catch (const Refused& refused) {
    // Catches the refusals of the whole function, those of Body included. Unwinding has released
    // the lock by now, which the log's name lookup needs; the rethrow leaves the answer to Handle.
    refusals_.Note(request.address, user, refused.what());
    throw;
}

/// Players come first; house drivers only take the places that are left. Each run is read under a lock of its own, so
/// that other requests come in between.
std::string Service::Opponents(const Request& request, int user) {
    const auto wanted = Body<R::GetOpponentsRequest>(request);
    const auto category = CategoryNamed(wanted.category);
    Require(category.has_value(), 400, "No such category");
    // Clamped before the cast, which would turn a negative limit into a huge one: -3 becomes 0,
    // and 50 becomes 12.
    const auto limit = static_cast<std::size_t>(std::clamp(wanted.limit, 0, kMaxOpponents));

    std::vector<RunSummary> players;
    std::vector<RunSummary> house;
    // Both draws use random_, so they stay under the lock. The subtraction is unsigned and needs a
    // first draw of at most `limit`: with a limit of 12 and 9 players drawn, 3 places are left for
    // the house.
    Locked([&] {
        players = DrawOpponents(store_.Field(wanted.level, wanted.version, user), *category, limit, random_);
        house = DrawOpponents(house_.Field(wanted.level, wanted.version), *category, limit - players.size(), random_);
    });
    R::GetOpponentsResponse response;
    // The draw works on summaries; full runs are read only for those drawn.
    for (const auto& run : players) response.opponents.push_back(Locked([&] { return store_.Run(run.id); }));
    for (const auto& run : house) response.opponents.push_back(Locked([&] { return house_.Run(run.id); }));
    return R::ToJson(response);
}

std::string Service::TimeTrial(const Request& request) {
    const auto wanted = Body<R::GetTimeTrialRequest>(request);
    // Players' and house runs form one field here, with no precedence. The field is a local value,
    // so the target is worked out after the lock is released.
    auto field = Locked([&] {
        auto field = store_.Field(wanted.level, wanted.version);
        std::ranges::copy(house_.Field(wanted.level, wanted.version), std::back_inserter(field));
        return field;
    });

    const auto target = TargetTime(std::move(field), wanted);
    Require(target.has_value(), 404, "No finished run on this level");
    return R::ToJson(R::GetTimeTrialResponse{*target});
}

// Reads the clock of the options, the same one that the refusal log is given, and needs no lock.
std::string Service::ServerTime() const { return R::ToJson(R::GetServerTimeResponse{options_.clock().ToString()}); }

}  // namespace zentrail::server
