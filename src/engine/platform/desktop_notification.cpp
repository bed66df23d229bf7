/*
 * Shows a notification by running `notify-send` as a child process and reading what it prints
 * through a pipe. The constructor starts the child and keeps the read end, WasClicked polls that
 * end, and the destructor ends the child, reaps it and closes the pipe.
 */
#include "engine/platform/desktop_notification.h"

#include <array>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/platform/app_info.h"

namespace zentrail {
namespace {

using Importance = NotificationChannel::Importance;

/// The action that a click on the notification's body stands for.
constexpr auto kClickAction = "default";
constexpr int kMillisecondsToWithdraw = 50;

const char* Urgency(Importance importance) {
    if (importance == Importance::Low) return "low";
    return importance == Importance::High ? "critical" : "normal";
}

/// Starts a program that prints to `output` and inherits no other file of the game's. Gives 0 or an error number.
int Spawn(pid_t& process, std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    // The array only borrows the characters, so `command` has to outlive the call below.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicate on standard output does not inherit close-on-exec, so it stays open in the
    // program.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int failure = posix_spawnp(&process, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failure;
}

// Polls about once a millisecond, up to 50 times. Any result but 0 counts as ended: the child was
// reaped, or there is none to wait for.
bool EndsSoon(pid_t process) {
    for (int waited = 0; waited < kMillisecondsToWithdraw; ++waited) {
        if (waitpid(process, nullptr, WNOHANG) != 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

DesktopNotification::DesktopNotification(const Notification& notification, Importance importance) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category());
    output_ = ends[0];
    const int failure = Spawn(
        process_,
        {"notify-send", fmt::format("--app-name={}", AppInfo::Name()), fmt::format("--urgency={}", Urgency(importance)),
         fmt::format("--action={}=Open", kClickAction), "--", notification.title, notification.text},
        ends[1]);
    close(ends[1]);
    if (failure == 0) return;
    // No destructor runs for an object whose constructor throws, so the read end is closed here.
    close(output_);
    throw std::system_error(failure, std::generic_category(), "notify-send");
}

DesktopNotification::~DesktopNotification() {
    // An interrupt makes the program take its notification down before it ends.
    kill(process_, SIGINT);
    if (!EndsSoon(process_)) {
        kill(process_, SIGKILL);
        // Reaps the killed child, which would otherwise stay behind as a zombie.
        waitpid(process_, nullptr, 0);
    }
    close(output_);
}

bool DesktopNotification::WasClicked() {
    std::array<char, 64> bytes{};
    const ssize_t count = read(output_, bytes.data(), bytes.size());
    // The pipe does not block: a count of -1 means nothing to read yet, 0 that the program has
    // closed its end. Output may come in pieces, so it is gathered across calls.
    if (count > 0) printed_.append(bytes.data(), count);
    return Trim(printed_) == kClickAction;
}

}  // namespace zentrail
