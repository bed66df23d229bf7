#pragma once

#include <optional>
#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "online/api/api_records.h"

namespace zentrail {

/// The service that logs in with the device's account and uploads the player's name and cars. Every scene that
/// carries it logs in again.
class UserManager : public Component {
public:
    static inline Ref<UserManager> Instance;
    static inline Static<std::optional<APIRecords::UserObject>> User;
    static inline Static<bool> LoginInProgress;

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
    void MergeCars();

    int running_logins_ = 0;
    bool cars_are_merged_ = false;
    bool updateUserInProgress = false;
};

}  // namespace zentrail
