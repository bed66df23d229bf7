#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "meta/customization/customization.h"
#include "online/account/user_manager.h"
#include "online/account/user_name.h"
#include "online/api/api.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

class CredentialsTest : public EngineTest {
protected:
    API& StartAgain() {
        Restart();
        auto& api = Scenes::Spawn("API").Add<API>("http://game");
        RunFrames();
        EXPECT_TRUE(*API::IsInitialized);
        return api;
    }
};

TEST_F(CredentialsTest, AreMadeOnceFromTheDeviceAndThePasswordIsNeverInTheClear) {
    platform.device.id = "12345678-first";
    const auto password = StartAgain().Password();
    EXPECT_EQ(API::Instance->Username(), "user_73l8gRjwLftklgfdXT+MdiMEjJwGPVMsyVxe16iYpk8=");
    EXPECT_EQ(password.size(), 44u);

    platform.device.id = "12345678-other";
    EXPECT_EQ(StartAgain().Password(), password);
    EXPECT_NE(API::GeneratePassword(API::GenerateUsername()), password);

    engine.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        EXPECT_THAT(ReadFile(file), Not(HasSubstr(password))) << file;
    }
}

TEST_F(CredentialsTest, AnEarlierInstallsPasswordLeavesThePreferences) {
    Prefs::SetString(keys::kApiUsername, "veteran");
    EXPECT_EQ(StartAgain().Password(), "");

    Prefs::SetString(keys::kApiPassword, "old secret");
    StartAgain();
    EXPECT_EQ(StartAgain().Password(), "old secret");
    EXPECT_EQ(API::Instance->Username(), "veteran");
    for (const char* file : {"prefs.json", "prefs.json.bak"})
        EXPECT_THAT(DataFolder::Read(file), Not(HasSubstr("secret")));
}

TEST_F(CredentialsTest, ADamagedStoreDoesNotLockThePlayerOut) {
    const auto password = StartAgain().Password();
    DataFolder::Write("credentials.bin", "junk");
    EXPECT_EQ(StartAgain().Password(), password);
    EXPECT_EQ(log.TakeErrors("credentials.bin"), 1);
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
