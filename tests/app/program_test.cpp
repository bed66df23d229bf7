#include <cstdio>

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
    Outcome Launch(std::string_view options, std::string_view variables = "") const {
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u HOME XDG_DATA_HOME=\"$PWD\" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null {} "
            "timeout 120 '{}' {} 2>&1",
            folder.path().string(), variables, program.string(), options);
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    static void ExpectRefusal(const Outcome& outcome, const std::string& culprit) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("error: ")));
        EXPECT_THAT(Split(Trim(outcome.output), '\n').back(), AllOf(StartsWith("zentrail: "), HasSubstr(culprit)));
    }

    TempFolder folder;
    fs::path program = Assets::ShareFolder() / "../../bin/zentrail";
};

TEST_F(ProgramTest, TellsItsVersionAndItsOptionsWithoutStarting) {
    EXPECT_THAT(Launch("--version"), FieldsAre(0, MatchesRegex("Zentrail [0-9.]+\n")));
    EXPECT_THAT(Launch("--help"), FieldsAre(0, ContainsRegex("--data.*--server.*--size.*--fullscreen")));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(ProgramTest, NamesWhatKeepsItFromStarting) {
    ReplaceFile(folder.path() / "file", "");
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
    fs::create_symlink(Assets::ShareFolder() / "house-runs.bin", assets / "../house-runs.bin");
    fs::create_directory(folder.path() / "bin");
    fs::copy(program, folder.path() / "bin");
    program = folder.path() / "bin/zentrail";

    for (const char* asset : {"settings.json", "cars/5.json", "art/home/logo.svg", "sounds/click.ogg"}) {
        const std::string whole = ReadFile(assets / asset);
        fs::remove(assets / asset);
        ExpectRefusal(Launch("--size 320x180"), asset);
        ReplaceFile(assets / asset, whole.substr(0, 20));
        ExpectRefusal(Launch("--size 320x180"), asset);
        ReplaceFile(assets / asset, whole);
    }
}

}  // namespace
}  // namespace zentrail
