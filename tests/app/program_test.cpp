/*
 * Runs the installed program as a child process and checks what a user would see: its exit status
 * and its last words. Launch builds a shell command, waits for the program and returns an Outcome,
 * which ExpectRefusal then examines. Launch is const and keeps nothing but the output file, so a
 * second thread can read that file through OutputSoFar while the program still runs. The desktop
 * test uses this to look at a message box, the text on the terminal and the waiting process
 * together, on a virtual X display.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/strings.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "pilot/temp_folder.h"

namespace zentrail {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct Outcome {
    int status;
    std::string output;
};

/// The real program, started by a shell in an empty folder, with no display and no sound card.
class ProgramTest : public Test {
protected:
    // `variables` comes after the default settings in the env command, so an assignment there wins
    // over the default of the same name: "XDG_DATA_HOME=" empties the data path. Relative paths in
    // `options` start from `folder`, because the shell changes to it first. A program that hangs
    // is ended after 120 s, and `timeout` then reports 124, which no test here accepts.
    Outcome Launch(std::string_view options, std::string_view variables = "") const {
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u HOME XDG_DATA_HOME=\"$PWD\" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null {} "
            "timeout 120 '{}' {} >'{}' 2>&1",
            folder.path().string(), variables, program.string(), options, output.string());
        const int status = std::system(command.c_str());
        // The shell has returned by now, so the output file is complete. Its redirection empties
        // the file at each launch, so no text of an earlier run remains.
        return {WEXITSTATUS(status), OutputSoFar()};
    }

    /// What the program that runs now, or ran last, has written.
    std::string OutputSoFar() const { return fs::exists(output) ? ReadFile(output) : ""; }

    // Refusing to start means status 1 and a last line that begins with "zentrail: " and names the
    // culprit. Other lines may come before it, but none may contain "error: ".
    static void ExpectRefusal(const Outcome& outcome, const std::string& culprit) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("error: ")));
        EXPECT_THAT(Split(Trim(outcome.output), '\n').back(), AllOf(StartsWith("zentrail: "), HasSubstr(culprit)));
    }

    // The output has a folder of its own, so that `folder` stays empty unless the program itself
    // writes there. `outputs` must be declared before `output`, which is built from its path.
    TempFolder folder;
    TempFolder outputs;
    const fs::path output = outputs.path() / "output.txt";
    fs::path program = Assets::ShareFolder() / "../../bin/zentrail";
};

TEST_F(ProgramTest, TellsItsVersionAndItsOptionsWithoutStarting) {
    EXPECT_THAT(Launch("--version"), FieldsAre(0, MatchesRegex("Zentrail [0-9.]+\n")));
    EXPECT_THAT(Launch("--help"), FieldsAre(0, ContainsRegex("--data.*--server.*--size.*--fullscreen")));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(ProgramTest, NamesWhatKeepsItFromStarting) {
    ReplaceFile(folder.path() / "file", "");
    // Holds the data folder for the whole test, which is what makes the "--data busy" case fail.
    const DataFolder in_use(folder.path() / "busy");
    const struct {
        const char *options, *variables, *culprit;
    } cases[] = {
        {"--turbo", "", "--turbo"},
        {"--data", "", "--data"},
        {"--size big", "", "--size big"},
        {"--size 1280x0", "", "--size 1280x0"},
        {"--server example.org", "", "--server example.org"},
        {"--data file/saves", "", "file/saves"},
        {"--data busy", "", "busy is in use"},
        {"", "XDG_DATA_HOME=", "HOME"},
        {"", "SDL_VIDEODRIVER=x11", "display"},
    };
    for (const auto& [options, variables, culprit] : cases) ExpectRefusal(Launch(options, variables), culprit);
}

TEST_F(ProgramTest, NamesAMissingOrMalformedAsset) {
    const fs::path assets = folder.path() / "share/zentrail/assets";
    fs::create_directories(assets);
    fs::copy(Assets::Path(""), assets, fs::copy_options::recursive);
    // The link puts house-runs.bin in share/zentrail, beside the copied assets. With the program
    // copied to bin, the folder has the same layout as the installation, and assets can be damaged
    // without touching the real ones.
    fs::create_symlink(Assets::ShareFolder() / "house-runs.bin", assets / "../house-runs.bin");
    fs::create_directory(folder.path() / "bin");
    fs::copy(program, folder.path() / "bin");
    program = folder.path() / "bin/zentrail";

    for (const char* asset : {"settings.json", "cars/5.json", "art/home/logo.svg", "sounds/click.ogg"}) {
        const std::string whole = ReadFile(assets / asset);
        fs::remove(assets / asset);
        ExpectRefusal(Launch("--size 320x180"), asset);
        // Twenty bytes leave a file that exists but breaks off early, so this launch tests reading
        // rather than finding. The whole file is put back afterwards, or the next asset's launches
        // could stop at this one.
        ReplaceFile(assets / asset, whole.substr(0, 20));
        ExpectRefusal(Launch("--size 320x180"), asset);
        ReplaceFile(assets / asset, whole);
    }
}

/// A display of its own in memory, for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The shell prints its own process id and then becomes Xvfb through exec, so that id is
        // Xvfb's. Xvfb adds the display number once it has chosen one. Reading both waits for
        // that, or for the end of the pipe if Xvfb cannot start, which leaves the name empty.
        pipe_.reset(popen("echo $$; exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24 2>/dev/null", "r"));
        int number = -1;
        if (std::fscanf(pipe_.get(), "%d %d", &pid_, &number) == 2) name_ = fmt::format(":{}", number);
    }
    ~VirtualDisplay() {
        // Must come before `pipe_` is destroyed: pclose waits for the process to end, and Xvfb
        // runs until it gets a signal. Members are destroyed after this body, which gives the
        // right order.
        if (pid_ > 0) kill(pid_, SIGTERM);
    }

    static bool CanBeMade() { return std::system("command -v Xvfb xwininfo xdotool >/dev/null") == 0; }

    /// Such as ":1"; empty if none could be made.
    const std::string& Name() const { return name_; }

    /// The id of a top-level window with this title, once it shows; empty if none shows within 30 s.
    std::string AwaitWindow(std::string_view title) const {
        const auto command =
            fmt::format("xwininfo -display {} -root -tree | awk '/\"{}\"/ {{print $1}}'", name_, title);
        for (int tries = 0; tries < 300; ++tries) {
            FILE* pipe = popen(command.c_str(), "r");
            char id[64] = "";
            const bool found = std::fscanf(pipe, "%63s", id) == 1;
            pclose(pipe);
            // An fscanf that reads nothing means that no line of the window tree held the quoted
            // title yet. If several do, the first one's id is returned.
            if (found) return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    void PressReturn(const std::string& window) const {
        std::system(fmt::format("DISPLAY={} xdotool key --window {} Return 2>/dev/null", name_, window).c_str());
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> pipe_{nullptr, pclose};
    int pid_ = 0;
    std::string name_;
};

TEST_F(ProgramTest, ASecondStartOnTheDesktopSaysWhyInABox) {
    ASSERT_TRUE(VirtualDisplay::CanBeMade()) << "needs Xvfb, xwininfo and xdotool, which ./test installs";
    const VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "Xvfb cannot open a display here";
    const DataFolder in_use(folder.path() / "busy");

    // Launch blocks until the box is closed, so it needs its own thread. If an assertion below
    // ends the test early, the future's destructor still waits for the program, at most until the
    // 120 s timeout.
    auto second = std::async(std::launch::async, [&] {
        return Launch("--data busy", fmt::format("DISPLAY={} SDL_VIDEODRIVER=x11", display.Name()));
    });
    const std::string box = display.AwaitWindow("Zentrail cannot start");
    ASSERT_FALSE(box.empty()) << "no box showed; the desktop draws it in the fonts of xfonts-base";
    // A program that showed the box and went on to exit would be finished within this half second.
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout) << "the box did not wait";
    EXPECT_THAT(OutputSoFar(), AllOf(StartsWith("zentrail: "), HasSubstr("busy is in use")))
        << "the terminal heard nothing while the box was up";
    display.PressReturn(box);
    ExpectRefusal(second.get(), "busy is in use");
}

}  // namespace
}  // namespace zentrail
