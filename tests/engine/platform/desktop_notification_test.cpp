#include "engine/platform/desktop_notification.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "pilot/temp_folder.h"

namespace zentrail {
namespace {

/// Makes a temporary folder the only place where programs are looked for.
class DesktopNotificationTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so usual_path has already kept the old value.
    DesktopNotificationTest() { setenv("PATH", folder.path().c_str(), 1); }
    ~DesktopNotificationTest() override { setenv("PATH", usual_path.c_str(), 1); }

    static constexpr auto kImportance = NotificationChannel::Importance::Default;
    // A title that looks like an option and a text full of shell syntax, to show that neither is
    // interpreted.
    const Notification notification{.title = "-u", .text = "$(ready); 'now'", .fire_time = {}, .intent_data = {}};
    const std::string usual_path = std::getenv("PATH");
    TempFolder folder;
};

TEST_F(DesktopNotificationTest, PassesItsTextsUntouchedAndHearsTheClick) {
    const std::filesystem::path program = folder.path() / "notify-send";
    // Writes the arguments beside itself, each followed by a bar, before it prints the word that
    // counts as a click; so the file is complete once WasClicked is true.
    ReplaceFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\necho default\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    DesktopNotification shown(notification, kImportance);
    // Waits 10 seconds at most, 2000 times 5 ms.
    for (int tries = 0; tries < 2000 && !shown.WasClicked(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(shown.WasClicked());
    // The -- ends the options, so the title -u arrives as text.
    EXPECT_THAT(ReadFile(folder.path() / "notify-send.arguments"), testing::EndsWith("|--|-u|$(ready); 'now'|"));
}

TEST_F(DesktopNotificationTest, ThrowsWhereTheProgramIsMissing) {
    EXPECT_THROW(DesktopNotification(notification, kImportance), std::system_error);
}

}  // namespace
}  // namespace zentrail
