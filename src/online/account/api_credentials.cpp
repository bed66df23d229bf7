#include "engine/core/strings.h"
#include "engine/platform/device_id.h"
#include "engine/platform/platform.h"
#include "engine/storage/codec.h"
#include "engine/storage/credential_store.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "online/api/api.h"

namespace zentrail {
namespace {

constexpr int kNameSourceLength = 8;

std::string Digest(std::string_view text) { return Base64Encode(Sha256(text)); }

/// An earlier install may have left the password among the preferences; it moves into the store.
CredentialStore OpenCredentials() {
    CredentialStore store(DataFolder::Path("credentials.bin"), MachineAndUser());
    if (Prefs::Has(keys::kApiPassword)) {
        if (!store.Get(keys::kApiPassword)) store.Set(keys::kApiPassword, Prefs::GetString(keys::kApiPassword));
        Prefs::Delete(keys::kApiPassword);
        Prefs::Save();
    }
    return store;
}

}  // namespace

void API::Start() {
    if (isInitializing) return;
    // A data folder from another machine has a name whose password cannot be opened, and so could never log in again.
    const bool is_locked_out = OpenCredentials().WasLost();
    if (Prefs::Has(keys::kApiUsername) && !is_locked_out) return OnUserInitialized();
    InitializeUser(GenerateUsername());
}

std::string API::GenerateUsername() {
    return "user_" + Digest(FirstCharacters(Platform::Current().Device().id, kNameSourceLength));
}

std::string API::GeneratePassword(std::string_view username) {
    return Digest(fmt::format("{}:{}", username, Platform::Current().Device().id));
}

/// The password is on disk before the name is stored, so that a crash cannot leave a name without one.
void API::InitializeUser(std::string_view username) {
    isInitializing = true;
    auto credentials = OpenCredentials();
    if (!credentials.Get(keys::kApiPassword)) credentials.Set(keys::kApiPassword, GeneratePassword(username));
    Prefs::SetString(keys::kApiUsername, username);
    Prefs::Save();
    OnUserInitialized();
}

void API::OnUserInitialized() {
    username_ = Prefs::GetString(keys::kApiUsername);
    password_ = OpenCredentials().Get(keys::kApiPassword).value_or("");
    isInitializing = false;
    IsInitialized = true;
}

}  // namespace zentrail
