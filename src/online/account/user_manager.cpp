#include "online/account/user_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "foundation/service.h"
#include "online/api/api.h"

namespace zentrail {

void UserManager::OnStart() {
    KeepFirst(Instance, *this);
    Instance->Login();
}

void UserManager::OnFocus(bool has_focus) {
    if (!has_focus || Instance != this || Scenes::ActiveName() != scene_names::kHome) return;
    User->reset();
    Login();
}

void UserManager::Login() {
    if (API::IsInitialized) Run(LoggingIn());
}

/// Logins may overlap, as when the focus returns during one. Only the last to end sends the update.
Sequence UserManager::LoggingIn() {
    ++running_logins_;
    LoginInProgress = true;
    const auto reply = API::Instance->Login();
    const auto account = co_await reply;

    if (account) {
        User = account;
        cars_are_merged_ = false;
        Guarded([this] { MergeCars(); });
    }
    LoginInProgress = --running_logins_ > 0;
    if (!LoginInProgress) UpdateUser();
}

void UserManager::MergeCars() {
    if (cars_are_merged_ || !profile_.cars_are_loaded()) return;
    profile_.merge_cars(User->value().data.cars);
    cars_are_merged_ = true;
}

void UserManager::UpdateUser() {
    if (update_in_progress_) return;
    if (const char* obstacle = UpdateObstacle()) return Log::Error("{}", obstacle);
    Run(Updating());
}

const char* UserManager::UpdateObstacle() const {
    if (!API::Instance) return "UpdateUser failed: Server API instance is null!";
    if (!API::IsInitialized) return "UpdateUser failed: Server API is not initialized!";
    if (LoginInProgress) return "UpdateUser failed: Login is in progress!";
    if (!profile_.cars_are_loaded()) return "UpdateUser failed: Customization is not loaded yet!";
    if (!IsLoggedIn()) return "User data has not been downloaded yet!";
    return nullptr;
}

Sequence UserManager::Updating() {
    Log::Info("UpdateUser");
    // After a login that came before the local cars were loaded, the upload would otherwise erase the server's.
    MergeCars();
    const API::UserObject::Data data{FirstCharacters(profile_.name(), API::UserObject::kMaxNameLength),
                                     profile_.owned_cars()};
    const auto reply = API::Instance->UpdateUser(User->value().id, data);
    update_in_progress_ = true;
    const auto id = co_await reply;

    update_in_progress_ = false;
    if (id) ChangeID(*id);
}

void UserManager::ChangeID(std::string id) {
    if (!IsLoggedIn()) return Log::Error("Can't change user id because user is null");
    User->value().id = std::move(id);
}

}  // namespace zentrail
