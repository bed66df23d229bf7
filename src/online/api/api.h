#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/future.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "online/api/api_records.h"
#include "online/api/api_session.h"

namespace zentrail {

/// The client of the game's server, and the keeper of this device's credentials. A request never throws: a failure
/// is logged and gives an empty result. A request goes on even if nobody waits for it.
class API : public Component, public APIRecords {
public:
    template <class T>
    using Answer = Future<std::optional<T>>;

    static inline Ref<API> Instance;
    /// Whether the account's name and password are known.
    static inline Static<bool> IsInitialized;

    UpdateMode forceUpdateChampionship = UpdateMode::Normal;

    explicit API(std::string base_url);

    /// Loads the credentials, or makes them at the first start and again for an account whose password is lost.
    void Start();
    static std::string GenerateUsername();
    static std::string GeneratePassword(std::string_view username);
    void InitializeUser(std::string_view username);
    void OnUserInitialized();

    const std::string& Username() const { return username_; }
    const std::string& Password() const { return password_; }
    /// Empty while logged out.
    std::string Token() const { return session_->Token(); }
    std::optional<UserObject> User() const { return session_->User(); }
    /// The player's best runs on the server by level key, as of the last login or upload.
    APISession::RuntimeTable Runtimes() const { return session_->Runtimes(); }
    UpdateMode ForceUpdateChampionship() const { return forceUpdateChampionship; }

    /// Whether the device is online or the server is on this machine.
    bool IsReachable() const;
    /// Applies the upload policy to a run that has just ended.
    bool ShouldUpload(const RuntimeObject& run) const;

    Answer<UserObject> Login();
    Answer<std::string> Logout();
    Answer<UserObject> GetUser(std::string_view id);
    Answer<std::string> UpdateUser(std::string_view id, const UserObject::Data& data);
    Answer<AdventureObject> GetAdventure(std::string_view user_id, std::string_view level);
    Answer<std::string> UpdateAdventure(std::string_view user_id, std::string_view level, int version,
                                        const AdventureObject::Data& run);
    Answer<ChampionshipObject> GetChampionship(std::string_view user_id, std::string_view level);
    Answer<std::string> UpdateChampionship(std::string_view user_id, std::string_view level, int version,
                                           const ChampionshipObject::Data& run);
    Answer<std::vector<ChampionshipObject>> GetOpponents(const GetOpponentsRequest& request);
    /// The target time in seconds, or NaN.
    Future<float> GetTimeTrial(const GetTimeTrialRequest& request);
    /// Of the kind that the server stated; after a failure, the device's present time, of the local kind.
    Future<DateTime> GetServerTime();

private:
    struct Call;

    void OnCreate() override;
    void OnStart() override { Start(); }
    void OnFocus(bool has_focus) override;

    template <class Response, class Take, class Fallback>
    auto Send(Call call, Take take, Fallback fallback);
    template <class Response, class Take>
    auto Send(Call call, Take take);

    std::string _baseURL;
    std::string username_;
    std::string password_;
    bool isInitializing = false;
    std::shared_ptr<APISession> session_ = std::make_shared<APISession>();
};

}  // namespace zentrail
