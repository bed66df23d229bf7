/*
 * Writes and reads one binary file of recorded runs: a signature, an index of the runs' fields,
 * then the ghosts. WriteEntry must agree field by field with ReadFields and the ReadSize after it,
 * since nothing in the index names its fields. The HouseRuns constructor turns the index into
 * entries_, adding up each ghost's offset from the sizes before it. Field gives out positions in
 * entries_ as ids, and Run takes such an id to fetch the ghost from the open stream.
 */
#include "standins/server/house_runs.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/platform/platform.h"
#include "engine/storage/assets.h"
#include "engine/storage/bytes.h"
#include "engine/storage/files.h"

namespace zentrail::server {
namespace {

constexpr std::string_view kSignature = "ZTHR1";
constexpr std::size_t kHeaderSize = kSignature.size() + 4;

void WriteEntry(ByteWriter& index, const HouseRun& run) {
    index.Text(run.level);
    index.Int(run.version);
    index.Text(run.driver);
    index.Byte(run.finished);
    for (const int number : {run.car, run.engine, run.control}) index.Int(number);
    index.Float(run.runtime);
    index.Int(static_cast<int>(run.ghost.size()));
}

// Braced initializers are evaluated from left to right, so the reads follow the order in which
// WriteEntry wrote. The ghost's size is left for the caller to read.
HouseRun ReadFields(ByteReader& index) {
    return {.level = std::string(index.Text()),
            .version = index.Int(),
            .driver = std::string(index.Text()),
            .finished = index.Byte() != 0,
            .car = index.Int(),
            .engine = index.Int(),
            .control = index.Int(),
            .runtime = index.Float(),
            .ghost = {}};
}

// Going through uint32_t keeps a negative number from being sign-extended: -1 becomes 4294967295,
// which Read then holds against the file's size.
std::size_t ReadSize(ByteReader& in) { return static_cast<std::uint32_t>(in.Int()); }

}  // namespace

APIRecords::RunData HouseRun::AsUpload() const {
    APIRecords::RunData upload{.platform = DeviceFacts{}.system,
                               .finished = finished,
                               .car = car,
                               .engine = engine,
                               .control = control,
                               .runtime = runtime};
    upload.SetBytes(ghost);
    return upload;
}

std::filesystem::path ShippedHouseRuns() { return Assets::ShareFolder() / "house-runs.bin"; }

void WriteHouseRuns(const std::filesystem::path& file, const std::vector<HouseRun>& runs) {
    ByteWriter index;
    for (const auto& run : runs) WriteEntry(index, run);

    ByteWriter out;
    out.Append(kSignature);
    out.Int(static_cast<int>(index.Bytes().size()));
    out.Append(index.Bytes());
    for (const auto& run : runs) out.Append(run.ghost);
    ReplaceFile(file, out.Bytes());
}

HouseRuns::HouseRuns(const std::filesystem::path& file) : file_(file, std::ios::binary) {
    if (!file_.is_open()) return;
    file_size_ = std::filesystem::file_size(file);

    const auto header_bytes = Read(0, kHeaderSize);
    ByteReader header(header_bytes);
    if (header.Take(kSignature.size()) != kSignature) throw Error("not a file of house runs");

    const auto index_bytes = Read(kHeaderSize, ReadSize(header));
    // With an index of 40 bytes the first ghost starts at 9 + 40 = 49; if it has 100 bytes, the
    // next starts at 149.
    auto offset = kHeaderSize + index_bytes.size();
    for (ByteReader index(index_bytes); !index.Rest().empty(); offset += entries_.back().size) {
        entries_.push_back({ReadFields(index), offset, ReadSize(index)});
    }
    // Missing and surplus ghost bytes both fail here, before a ghost is read.
    if (offset != file_size_) throw Error("the house runs do not match their index");
}

std::vector<RunSummary> HouseRuns::Field(std::string_view level, int version) const {
    std::vector<RunSummary> field;
    for (int id = 0; const auto& [run, offset, size] : entries_) {
        if (run.level == level && run.version == version) {
            field.push_back({id, run.finished, run.car, run.engine, run.control, run.runtime});
        }
        // Entries that do not match count too, so that the id is a position in the whole file.
        ++id;
    }
    return field;
}

APIRecords::RunObject HouseRuns::Run(int id) {
    // An id outside the index makes at() throw std::out_of_range; a negative one turns into a huge
    // position.
    const auto& [run, offset, size] = entries_.at(static_cast<std::size_t>(id));
    APIRecords::RunObject object{
        .id = fmt::format("house-{}", id),
        .data = {"House", "", run.finished, run.car, run.engine, run.control, run.runtime},
        .user = {.id = "house", .username = "house", .data = {.name = "Bot " + run.driver}},
    };
    object.data.SetBytes(Read(offset, size));
    return object;
}

std::vector<HouseRun> HouseRuns::ReadAll() {
    std::vector<HouseRun> runs;
    for (const auto& [run, offset, size] : entries_) runs.emplace_back(run).ghost = Read(offset, size);
    return runs;
}

std::string HouseRuns::Read(std::size_t offset, std::size_t size) {
    if (offset + size > file_size_) throw Error("the file of house runs ends too early");
    std::string bytes(size, '\0');
    // The stream has one read position for all calls, so calls of Run and ReadAll must not
    // overlap.
    file_.seekg(static_cast<std::streamoff>(offset));
    if (!file_.read(bytes.data(), static_cast<std::streamsize>(size))) throw Error("cannot read the house runs");
    return bytes;
}

}  // namespace zentrail::server
