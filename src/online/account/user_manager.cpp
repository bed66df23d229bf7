#include "online/account/user_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "foundation/service.h"
#include "meta/customization/customization.h"
#include "online/account/name_check.h"
#include "online/account/user_name.h"
#include "online/api/api.h"

namespace zentrail {
namespace {

bool CarsAreLoaded() { return !Customization::Cars->empty() && Customization::Loaded(); }

/// Why no update can be sent now, if there is a reason.
const char* UpdateObstacle() {
    if (!API::Instance) return "UpdateUser failed: Server API instance is null!";
    if (!API::IsInitialized) return "UpdateUser failed: Server API is not initialized!";
    if (UserManager::LoginInProgress) return "UpdateUser failed: Login is in progress!";
    if (!CarsAreLoaded()) return "UpdateUser failed: Customization is not loaded yet!";
    if (!UserManager::IsLoggedIn()) return "User data has not been downloaded yet!";
    return nullptr;
}

}  // namespace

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

    LoginInProgress = --running_logins_ > 0;
    if (account) {
        User = account;
        cars_are_merged_ = false;
        MergeCars();
    }
    if (!LoginInProgress) UpdateUser();
}

void UserManager::MergeCars() {
    if (cars_are_merged_ || !CarsAreLoaded()) return;
    Customization::Synchronize(User->value().data.cars);
    cars_are_merged_ = true;
}

void UserManager::UpdateUser() {
    if (updateUserInProgress) return;
    if (const char* obstacle = UpdateObstacle()) return Log::Error("{}", obstacle);
    Run(Updating());
}

Sequence UserManager::Updating() {
    Log::Info("UpdateUser");
    // After a login that came before the local cars were loaded, the upload would otherwise erase the server's.
    MergeCars();
    // A name that an older version stored may hold what the server refuses.
    const API::UserObject::Data data{CleanName(*UserName::Name), Customization::GetUnlockedCarsAPI()};
    const auto reply = API::Instance->UpdateUser(User->value().id, data);
    updateUserInProgress = true;
    const auto id = co_await reply;

    updateUserInProgress = false;
    if (id) ChangeID(*id);
}

void UserManager::ChangeID(std::string id) {
    if (!IsLoggedIn()) return Log::Error("Can't change user id because user is null");
    User->value().id = std::move(id);
}

}  // namespace zentrail
