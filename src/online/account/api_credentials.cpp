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
constexpr int kSecretSize = 32;
constexpr int kAccountIdSize = 16;

/// Random, and kept only in the owner's store: without it, what every user of the machine can read about the
/// machine, the user and the folder does not give the password away.
constexpr auto kDeviceSecret = "device_secret";

std::string Digest(std::string_view text) { return Base64Encode(Sha256(text)); }

std::string NameFor(std::string_view device_id) {
    return "user_" + Digest(FirstCharacters(device_id, kNameSourceLength));
}

std::string PasswordFor(std::string_view username, std::string_view device_id) {
    return Digest(fmt::format("{}:{}", username, device_id));
}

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

/// The device's id mixed with the store's secret, which is made the first time that it is needed.
std::string AccountDeviceId(CredentialStore& store) {
    auto secret = store.Get(kDeviceSecret);
    if (!secret) {
        secret = HexEncode(SecureRandomBytes(kSecretSize));
        store.Set(kDeviceSecret, *secret);
    }
    return HexEncode(Sha256(*secret + "\n" + Platform::Current().Device().id).substr(0, kAccountIdSize));
}

/// A lost password is made again only for an account from before folders had a secret, whose name and password
/// follow from this machine, user and folder alone. Any other account is out of reach: its secret went with the
/// password, or it was made on another machine.
bool HasPassword(CredentialStore& store) {
    if (store.Get(keys::kApiPassword)) return true;
    const auto username = Prefs::GetString(keys::kApiUsername);
    const auto& device_id = Platform::Current().Device().id;
    if (username != NameFor(device_id)) return false;
    store.Set(keys::kApiPassword, PasswordFor(username, device_id));
    return true;
}

}  // namespace

void API::Start() {
    if (isInitializing) return;
    auto credentials = OpenCredentials();
    if (Prefs::Has(keys::kApiUsername) && HasPassword(credentials)) return OnUserInitialized();
    InitializeUser(GenerateUsername());
}

std::string API::GenerateUsername() {
    auto credentials = OpenCredentials();
    return NameFor(AccountDeviceId(credentials));
}

std::string API::GeneratePassword(std::string_view username) {
    auto credentials = OpenCredentials();
    return PasswordFor(username, AccountDeviceId(credentials));
}

/// The password is on disk before the name is stored, so that a crash cannot leave a name without one.
void API::InitializeUser(std::string_view username) {
    isInitializing = true;
    auto credentials = OpenCredentials();
    if (!credentials.Get(keys::kApiPassword)) {
        credentials.Set(keys::kApiPassword, PasswordFor(username, AccountDeviceId(credentials)));
    }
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
