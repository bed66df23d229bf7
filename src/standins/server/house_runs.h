#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "online/api/api_records.h"
#include "standins/server/matchmaking.h"

namespace zentrail::server {

/// A run that the game drove itself, so that a new server has opponents and target times.
struct HouseRun {
    std::string level;
    int version = 2;
    /// At most 10 characters; players see it as "Bot " and this name.
    std::string driver;
    bool finished = true;
    int car = 0;
    int engine = 0;
    int control = 0;
    float runtime = 0;
    /// The ghost container.
    std::string ghost;

    /// The run as the game would have uploaded it.
    APIRecords::RunData AsUpload() const;
};

/// Where the build puts the house runs: "house-runs.bin" in the share folder.
std::filesystem::path ShippedHouseRuns();

/// Writes the file that HouseRuns reads. In the encodings of ByteWriter it holds "ZTHR1", the byte size of the index,
/// the index (each run's fields in the order above, with the ghost's size for the ghost), then the ghosts end to end.
void WriteHouseRuns(const std::filesystem::path& file, const std::vector<HouseRun>& runs);

/// A file of house runs. Only its index is held in memory; a ghost is read when it is wanted.
class HouseRuns {
public:
    HouseRuns() = default;
    /// A missing file holds no runs; a damaged one throws Error.
    explicit HouseRuns(const std::filesystem::path& file);

    std::vector<RunSummary> Field(std::string_view level, int version) const;
    APIRecords::RunObject Run(int id);
    std::vector<HouseRun> ReadAll();

private:
    struct Entry {
        HouseRun run;
        std::size_t offset;
        std::size_t size;
    };

    std::string Read(std::size_t offset, std::size_t size);

    std::ifstream file_;
    std::size_t file_size_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace zentrail::server
