#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentrail {

struct PilotOptions;

struct TourOptions {
    std::filesystem::path folder;

    /// Empty for all of them.
    std::vector<std::string> chapters;

    /// Plays with the widest name and a seven-digit balance.
    bool is_crowded = false;
};

std::vector<std::string> TourChapters();

/// Takes a picture of every screen, popup, track and car, as CHAPTER-NN-SUBJECT.png, and prints the files' paths.
/// Each chapter has a game of its own, in a subfolder of the data folder if one is given.
void RunTour(const PilotOptions& game, const TourOptions& options);

}  // namespace zentrail
