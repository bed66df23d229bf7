#include "standins/server/service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "standins/server/mediation_config.h"
#include "standins/server/run_checks.h"

namespace zentrail::server {
namespace {

using R = APIRecords;

constexpr std::size_t kMaxTextSize = 128;
constexpr std::size_t kMaxRecordSize = 32 * 1024;
constexpr int kMaxOpponents = 12;

/// Ends a request with a status other than 200.
struct Refused : Error {
    Refused(int code, const std::string& reason) : Error(reason), status(code) {}
    int status;
};

void Require(bool condition, int status, const char* reason) {
    if (!condition) throw Refused(status, reason);
}

/// Whether the request has this method and its path these segments, of which "*" stands for any.
bool Matches(const Request& request, std::string_view method, std::initializer_list<std::string_view> path) {
    const auto fits = [](std::string_view segment, std::string_view wanted) {
        return wanted == "*" || segment == wanted;
    };
    return request.method == method && std::ranges::equal(request.path, path, fits);
}

template <class Record>
Record Body(const Request& request) {
    Require(std::is_same_v<Record, R::RunData> || request.body.size() <= kMaxRecordSize, 413, "The body is too large");
    try {
        return R::FromJson<Record>(request.body);
    } catch (const Error& error) {
        throw Refused(400, error.what());
    }
}

bool IsShortText(std::string_view text) { return !text.empty() && text.size() <= kMaxTextSize; }

/// The records' reader takes a missing field as an empty one, which would wipe what is stored.
bool HasFields(std::string_view body, std::initializer_list<const char*> keys) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    return json.is_object() &&
           std::ranges::all_of(keys, [&](const char* key) { return json.contains(key) && !json[key].is_null(); });
}

std::string IdReply(int id) { return R::ToJson(R::IdResponse{std::to_string(id)}); }

Store OpenStore(const std::filesystem::path& file, std::uint64_t max_size) {
    try {
        return Store(file, max_size);
    } catch (const Database::Damaged& error) {
        SetAside(file, error.what());
        return Store(file, max_size);
    }
}

HouseRuns OpenHouseRuns(const std::filesystem::path& file) {
    try {
        return HouseRuns(file);
    } catch (const std::exception& error) {
        Log::Error("Server: {}: {}", file.string(), error.what());
        return {};
    }
}

}  // namespace

Reply Reply::Refusal(int status, std::string reason) {
    return {status, R::ToJson(R::ErrorResponse{std::move(reason)})};
}

Service::Service(Options options)
    : options_(std::move(options)),
      hashing_(options_.hash_threads),
      store_(OpenStore(options_.data_folder / "server.db", options_.max_database_size)),
      house_(OpenHouseRuns(options_.house_runs)),
      random_(options_.seed) {}

Reply Service::Handle(const Request& request) {
    try {
        return {200, Route(request)};
    } catch (const Refused& refused) {
        return Reply::Refusal(refused.status, refused.what());
    } catch (const Database::Full& error) {
        Log::Warning("Server: {}", error.what());
        return Reply::Refusal(507, "The server's storage is full");
    } catch (const std::exception& error) {
        Log::Error("Server: {}", error.what());
        return Reply::Refusal(500, "The server failed");
    }
}

std::string Service::Route(const Request& request) {
    if (Matches(request, "GET", {"server-time"})) return ServerTime();
    if (Matches(request, "GET", {"api", "mediation", "*", "*", "*"})) return MediationConfig();
    if (Matches(request, "POST", {"auth", "login"})) return Login(request);

    const std::lock_guard lock(mutex_);
    const auto user = store_.SessionUser(request.token);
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

/// Hashing is slow on purpose, so it is done outside the lock, on threads of its own.
std::string Service::Login(const Request& request) {
    const auto [username, password] = Body<R::LoginRequest>(request);
    Require(IsShortText(username) && IsShortText(password), 400, "A user name and a password are needed");

    std::unique_lock lock(mutex_);
    auto account = store_.FindAccount(username);
    lock.unlock();
    bool is_new = false;
    if (!account) {
        PasswordHash hash;
        Hash([&] { hash = PasswordHash::Of(password, options_.hash_rounds); });
        lock.lock();
        store_.CreateAccount(username, hash);
        account = store_.FindAccount(username).value();
        lock.unlock();
        is_new = account->password.salt == hash.salt;  // and not made at the same time by another request
    }
    bool matches = is_new;
    if (!matches) Hash([&] { matches = account->password.Matches(password); });
    Require(matches, 401, "Wrong password");

    lock.lock();
    const int id = account->id;
    return R::ToJson(R::LoginResponse{store_.OpenSession(id), store_.FindUser(id).value(), store_.Runtimes(id)});
}

void Service::Hash(std::function<void()> task) {
    Require(hashing_.Run(std::move(task)), 503, "The server has too many logins at once; try again");
}

std::string Service::Logout(const Request& request, int user) {
    store_.CloseSession(request.token);
    return IdReply(user);
}

std::string Service::GetUser(const Request& request) {
    const auto user = store_.FindUser(ParseInt(request.path[1]).value_or(0));
    Require(user.has_value(), 404, "No such user");
    return user->ToString();
}

std::string Service::PutUser(const Request& request, int user) {
    Require(ParseInt(request.path[1]) == user, 403, "Not your account");
    Require(HasFields(request.body, {"name", "cars"}), 400, "A name and a list of cars are needed");
    const auto data = Body<R::UserObject::Data>(request);
    Require(CharacterCount(data.name) <= R::UserObject::kMaxNameLength, 400, "The name is too long");
    store_.UpdateUser(user, data);
    return IdReply(user);
}

std::string Service::GetRun(const Request& request, RunKind kind) {
    const auto id = store_.FindRun(kind, ParseInt(request.path[1]).value_or(0), request.path[2]);
    Require(id.has_value(), 404, "No run on this level");
    return store_.Run(*id).ToString();
}

std::string Service::PutRun(const Request& request, RunKind kind, int user) {
    Require(ParseInt(request.path[1]) == user, 403, "Not your run");
    const auto& level = request.path[2];
    const auto version = ParseInt(request.path[3]);
    Require(version && IsGameLevel(level, *version), 400, "The game has no such level key and version");

    const auto run = Body<R::RunData>(request);
    if (const auto problem = ProblemWithRun(run)) throw Refused(400, *problem);
    return IdReply(store_.OfferRun({kind, user, level, *version}, run));
}

/// Players come first; house drivers only take the places that are left.
std::string Service::Opponents(const Request& request, int user) {
    const auto wanted = Body<R::GetOpponentsRequest>(request);
    const auto category = CategoryNamed(wanted.category);
    Require(category.has_value(), 400, "No such category");
    const auto limit = static_cast<std::size_t>(std::clamp(wanted.limit, 0, kMaxOpponents));

    R::GetOpponentsResponse response;
    const auto fill_from = [&](auto& source, std::vector<RunSummary> field) {
        for (const auto& run : DrawOpponents(std::move(field), *category, limit - response.opponents.size(), random_)) {
            response.opponents.push_back(source.Run(run.id));
        }
    };
    fill_from(store_, store_.Field(wanted.level, wanted.version, user));
    fill_from(house_, house_.Field(wanted.level, wanted.version));
    return R::ToJson(response);
}

std::string Service::TimeTrial(const Request& request) {
    const auto wanted = Body<R::GetTimeTrialRequest>(request);
    auto field = store_.Field(wanted.level, wanted.version);
    std::ranges::copy(house_.Field(wanted.level, wanted.version), std::back_inserter(field));

    const auto target = TargetTime(std::move(field), wanted);
    Require(target.has_value(), 404, "No finished run on this level");
    return R::ToJson(R::GetTimeTrialResponse{*target});
}

std::string Service::ServerTime() const { return R::ToJson(R::GetServerTimeResponse{options_.clock().ToString()}); }

}  // namespace zentrail::server
