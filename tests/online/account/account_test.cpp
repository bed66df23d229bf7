#include "engine/storage/credential_store.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "meta/customization/customization.h"
#include "online/account/user_manager.h"
#include "online/account/user_name.h"
#include "online/api/api.h"
#include "pilot/profiles.h"
#include "support/championship_menus.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class CredentialsTest : public EngineTest {
protected:
    /// An account that an install made before folders had a secret, and the device that it was made on.
    static constexpr auto kOldDevice = "12345678-first";
    static constexpr auto kOldName = "user_73l8gRjwLftklgfdXT+MdiMEjJwGPVMsyVxe16iYpk8=";
    static constexpr auto kOldPassword = "ip6/LJgEXtSLUeQ+9mosxK1unaY3DsGJaIDFD5rP5Zo=";

    API& StartAgain() {
        Restart();
        auto& api = Scenes::Spawn("API").Add<API>("http://game");
        RunFrames();
        EXPECT_TRUE(*API::IsInitialized);
        return api;
    }
};

TEST_F(CredentialsTest, AreMadeOnceFromTheDeviceAndASecretAndThePasswordIsNeverInTheClear) {
    platform.device.id = "12345678-first";
    const auto password = StartAgain().Password();
    const auto username = API::Instance->Username();
    EXPECT_THAT(username, testing::StartsWith("user_"));
    EXPECT_EQ(username.size(), 49u);
    EXPECT_EQ(password.size(), 44u);

    platform.device.id = "12345678-other";
    EXPECT_EQ(StartAgain().Password(), password);
    EXPECT_EQ(API::Instance->Username(), username);

    engine.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        EXPECT_THAT(ReadFile(file), Not(HasSubstr(password))) << file;
    }
}

/// The simulated device id stands for all that others can find out: the machine's id, the user's and the path.
TEST_F(CredentialsTest, APasswordDoesNotFollowFromWhatOthersOnTheMachineCanRead) {
    platform.device.id = kOldDevice;
    const auto password = StartAgain().Password();
    const auto username = API::Instance->Username();
    EXPECT_NE(username, kOldName);
    EXPECT_NE(password, kOldPassword);

    engine.reset();
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    EXPECT_NE(StartAgain().Password(), password);
    EXPECT_NE(API::Instance->Username(), username);
}

TEST_F(CredentialsTest, AccountsOfEarlierInstallsKeepTheirPasswords) {
    platform.device.id = kOldDevice;
    Prefs::SetString(keys::kApiUsername, "veteran");
    Prefs::SetString(keys::kApiPassword, "old secret");
    StartAgain();
    EXPECT_EQ(StartAgain().Password(), "old secret");
    EXPECT_EQ(API::Instance->Username(), "veteran");
    for (const char* file : {"prefs.json", "prefs.json.bak"})
        EXPECT_THAT(DataFolder::Read(file), Not(HasSubstr("secret")));

    // One whose password followed from the device alone gets it back when its store is lost or damaged.
    Prefs::SetString(keys::kApiUsername, kOldName);
    for (const bool damaged : {false, true}) {
        engine.reset();
        std::filesystem::remove(data.path() / "credentials.bin");
        if (damaged) ReplaceFile(data.path() / "credentials.bin", "junk");
        EXPECT_EQ(StartAgain().Password(), kOldPassword);
        EXPECT_EQ(API::Instance->Username(), kOldName);
        EXPECT_EQ(log.TakeErrors("credentials.bin"), damaged ? 1 : 0);
    }
}

TEST_F(CredentialsTest, ALostOrDamagedStoreGivesANewAccount) {
    const struct {
        const char* what;
        std::optional<std::string> store;
        int errors;
    } cases[] = {{"lost", std::nullopt, 0}, {"damaged", "junk", 1}, {"from another machine", "", 1}};
    for (const auto& [what, store, errors] : cases) {
        SCOPED_TRACE(what);
        const auto password = StartAgain().Password();
        const auto username = API::Instance->Username();
        engine.reset();
        const auto file = data.path() / "credentials.bin";
        std::filesystem::remove(file);
        if (store && store->empty()) CredentialStore(file, "another machine").Set(keys::kApiPassword, password);
        if (store && !store->empty()) ReplaceFile(file, *store);
        const auto new_password = StartAgain().Password();
        EXPECT_EQ(new_password.size(), 44u);
        EXPECT_NE(new_password, password);
        EXPECT_NE(API::Instance->Username(), username);
        EXPECT_EQ(StartAgain().Password(), new_password);
        EXPECT_EQ(log.TakeErrors("credentials.bin"), errors);
    }
}

using LostCredentialsTest = GameTest;

TEST_F(LostCredentialsTest, TheChampionshipOpensWithANewAccount) {
    GoHome(pilot);
    menus::OpenCareer(pilot);
    const auto first = UserManager::User->value().id;
    pilot.Quit();
    std::filesystem::remove(pilot.DataPath() / "credentials.bin");

    pilot.Restart();
    GoHome(pilot);
    menus::OpenCareer(pilot);
    EXPECT_NE(UserManager::User->value().id, first);
}

auto HasBothCars() { return ElementsAre(Field(&API::CarObject::car, 0), Field(&API::CarObject::car, 3)); }

/// The server knows the player with car 3; the device has only car 0.
class UserManagerTest : public EngineTest {
protected:
    UserManagerTest() {
        platform.fake_network = [this](const HttpRequest& request) -> HttpResponse {
            if (request.method == "PUT") {
                uploads.push_back(API::FromJson<API::UserObject::Data>(request.body));
                return {200, R"({"id":"renamed"})"};
            }
            ++logins;
            return {login_status, R"({"token":"t","user":{"id":"7","data":{"cars":[{"car":3}]}}})"};
        };
        Scenes::Spawn("API").Add<API>("http://game");
        Scenes::Register(1, scene_names::kHome, [] { Scenes::Spawn("UserManager").Add<UserManager>(); });
        Prefs::SetInt(keys::Car(0), 1);
    }

    static void LoadCars() {
        for (int car = 0; car < 4; ++car) Customization::Cars->push_back({.carName = std::to_string(car)});
        Customization::Load(Customization::Cars);
    }

    void Enter(int scene) {
        Scenes::Load(scene);
        RunFrames(6);
    }

    void LeaveAndReturn() {
        for (const bool has_focus : {false, true}) {
            engine->SetFocus(has_focus);
            RunFrames(4);
        }
    }

    int login_status = 200;
    std::atomic<int> logins = 0;
    std::vector<API::UserObject::Data> uploads;
};

TEST_F(UserManagerTest, ALoginMergesTheCarsAndUploadsTheProfile) {
    UserName::Name = "Ännä with twenty one";
    LoadCars();
    Enter(1);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].name, "Ännä with twen");
    EXPECT_THAT(uploads[0].cars, HasBothCars());
    EXPECT_EQ(UserManager::User->value().id, "renamed");

    for (int i = 0; i < 2; ++i) UserManager::Instance->UpdateUser();
    RunFrames(2);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(log.Count("Cloud car data synchronized."), 1);
}

TEST_F(UserManagerTest, ANameThatAnOlderVersionKeptIsSentCleaned) {
    using namespace std::string_literals;
    UserName::Name = "\u202EAnn\0Bob\u200B"s;
    LoadCars();
    Enter(1);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].name, "Ann Bob");
}

TEST_F(UserManagerTest, CarsThatLoadAfterTheLoginAreMergedBeforeAnyUpload) {
    Enter(1);
    EXPECT_EQ(log.TakeErrors("UpdateUser failed: Customization is not loaded yet!"), 1);

    LoadCars();
    UserManager::Instance->UpdateUser();
    RunFrames(2);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0].cars, HasBothCars());
}

TEST_F(UserManagerTest, AnUpdateDuringLoginsWaitsForTheirOwn) {
    LoadCars();
    Enter(1);
    for (int i = 0; i < 2; ++i) UserManager::Instance->Login();
    UserManager::Instance->UpdateUser();
    RunFrames(3);
    EXPECT_EQ(log.TakeErrors("UpdateUser failed: Login is in progress!"), 1);
    EXPECT_EQ(uploads.size(), 2u);
    EXPECT_FALSE(*UserManager::LoginInProgress);
}

TEST_F(UserManagerTest, OnlyRegainingFocusAtHomeDropsTheAccount) {
    LoadCars();
    Enter(1);
    login_status = 503;
    Enter(1);
    EXPECT_EQ(Scenes::FindAll<UserManager>().size(), 1u);
    Enter(0);
    LeaveAndReturn();
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(UserManager::IsLoggedIn());

    Enter(1);
    LeaveAndReturn();
    EXPECT_EQ(logins, 4);
    EXPECT_FALSE(UserManager::IsLoggedIn());
    EXPECT_EQ(log.TakeErrors("User data has not been downloaded yet!"), 1);
}

}  // namespace
}  // namespace zentrail
