#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "online/api/api_records.h"

namespace zentrail {

/// The player's name and cars on this device, which the account is kept in step with.
struct LocalProfile {
    using Cars = std::vector<APIRecords::CarObject>;

    std::function<std::string()> name;
    /// The two functions below are called only once this is true.
    std::function<bool()> cars_are_loaded;
    std::function<Cars()> owned_cars;
    std::function<void(const Cars&)> merge_cars;
};

/// The service that logs in with the device's account and uploads the player's name and cars. Every scene that
/// carries it logs in again.
class UserManager : public Component {
public:
    static inline Ref<UserManager> Instance;
    static inline Static<std::optional<APIRecords::UserObject>> User;
    static inline Static<bool> LoginInProgress;

    explicit UserManager(LocalProfile profile) : profile_(std::move(profile)) {}

    static bool UserExists() { return User->has_value(); }
    static bool IsLoggedIn() { return UserExists(); }
    static void ChangeID(std::string id);

    /// Both return at once. A login merges the server's cars into the local ones, and ends with an update.
    void Login();
    void UpdateUser();

private:
    void OnStart() override;
    void OnFocus(bool has_focus) override;

    Sequence LoggingIn();
    Sequence Updating();
    /// Why no update can be sent now, if there is a reason.
    const char* UpdateObstacle() const;
    void MergeCars();

    LocalProfile profile_;
    int running_logins_ = 0;
    bool cars_are_merged_ = false;
    bool update_in_progress_ = false;
};

}  // namespace zentrail
