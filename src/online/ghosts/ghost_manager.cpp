/*
 * Stores ghost records as files, loads them again and turns them into ghost cars. Storage and
 * decoding run inside Logged, which turns an Error into an empty result. Cars are made by Spawn,
 * which throws: Created catches that for the CreateGhost overloads, whereas CreateOpponent lets it
 * reach its caller.
 */
#include "online/ghosts/ghost_manager.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/tables.h"
#include "engine/storage/data_folder.h"
#include "foundation/service.h"
#include "online/ghosts/ghost.h"
#include "online/ghosts/ghost_container.h"

namespace zentrail {
namespace {

/// Throws for an id that would lead out of the data folder.
std::filesystem::path CompressedPath(std::string_view id) {
    const auto name = DataFolder::Path(id).filename().string();
    // Replaces whatever follows the last dot: "run.dat" becomes "run.bz2". Without a dot, rfind
    // gives npos and substr keeps the whole name, so "Temp" becomes "Temp.bz2".
    return DataFolder::Path(name.substr(0, name.rfind('.')) + ".bz2");
}

GhostData FromPayload(std::string_view payload) {
    ByteReader stream(payload);
    GhostData data;
    data.Deserialize(stream);
    return data;
}

/// A file whose container is damaged is set aside; a record that its payload cuts short keeps what came before.
std::optional<GhostData> LoadFile(const std::filesystem::path& file, bool is_container) {
    std::string payload;
    try {
        const auto bytes = DataFolder::Read(file);
        payload = is_container ? PayloadAsClaimed(bytes) : bytes;
    } catch (const Error& error) {
        DataFolder::SetAside(file, error.what());
        return std::nullopt;
    }
    // Decoding stays outside the try block: a bad record in a sound container is logged by
    // Deserialize, and its file is not set aside.
    return FromPayload(payload);
}

/// The result of `action`, or an empty one if it throws.
template <class Action>
std::invoke_result_t<Action> Logged(Action action) {
    try {
        return action();
    } catch (const Error& error) {
        Log::Error("GhostManager: {}", error.what());
        // An empty optional, or false for RecordExists.
        return {};
    }
}

}  // namespace

void GhostManager::OnCreate() { KeepFirst(Instance, *this); }

std::optional<std::string> GhostManager::Save(std::string_view id, const GhostData& data, bool compress) {
    return Logged([&] {
        const auto file = compress ? CompressedPath(id) : DataFolder::Path(id);
        const auto bytes = compress ? PackGhost(GhostPayload(data)) : GhostPayload(data);
        // If the write fails, the caller gets nothing, although the bytes were ready.
        DataFolder::Write(file, bytes);
        Log::Info("{} stored: {}", id, file.string());
        return std::optional(bytes);
    });
}

std::optional<std::string> GhostManager::ToBinary(const GhostData& data, bool compress) {
    // Each call overwrites the scratch file of the one before.
    return Save("Temp", data, compress);
}

std::optional<GhostData> GhostManager::FromBinary(std::string_view container) {
    return Logged([&] { return std::optional(FromPayload(PayloadAsClaimed(container))); });
}

std::optional<GhostData> GhostManager::Load(std::string_view id) {
    return Logged([&]() -> std::optional<GhostData> {
        // Once a compressed file exists, its result is final: if it proves damaged, the bare file
        // is not tried in its place.
        if (const auto file = CompressedPath(id); DataFolder::Exists(file)) return LoadFile(file, true);
        const auto bare = DataFolder::Path(id);
        if (DataFolder::Exists(bare)) return LoadFile(bare, false);
        Log::Info("{} file not found", bare.string());
        return std::nullopt;
    });
}

bool GhostManager::RecordExists(std::string_view id) {
    return Logged([&] { return DataFolder::Exists(CompressedPath(id)); });
}

void GhostManager::Require() {
    if (!Instance) throw Error("GhostManager is null.");
}

Ghost* GhostManager::CreateGhost(std::string_view id, bool startReplay) const { return Created(Load(id), startReplay); }

Ghost* GhostManager::CreateGhost(const APIRecords::ChampionshipObject& run, bool startReplay) const {
    // FromBinary logs its own errors; the outer Logged is for Bytes, which throws if the run's
    // data is not Base64.
    return Created(Logged([&] { return FromBinary(run.data.Bytes()); }), startReplay);
}

Ghost& GhostManager::CreateOpponent(const APIRecords::RunData& run) const {
    return Spawn(OpponentGhost(run.Bytes()), false);
}

Ghost* GhostManager::Created(std::optional<GhostData> record, bool startReplay) const {
    // A record whose version could not be read still has version 0 and ends here, as does one of a
    // newer version, which was read without its frames.
    if (!record || record->version != GhostData::currentGlobalVersion) return nullptr;
    try {
        return &Spawn(std::move(*record), startReplay);
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

Ghost& GhostManager::Spawn(GhostData record, bool startReplay) const {
    // The index comes from the record, possibly another player's, so it is checked before it
    // selects a template.
    if (!IsIndexOf(record.car, ghosts)) throw Error("Car index out of range: {}", record.car);

    Object& car = Scenes::Instantiate(ghosts[record.car]);
    car.name = ghosts[record.car].name + " (Ghost)";
    auto* ghost = car.Find<Ghost>();
    if (ghost == nullptr) throw Error("Ghost component does not exist on object: {}", car.name);
    // LoadReplay silently ignores a record that does not fit, which would leave an empty ghost
    // standing. Checking first allows an error with a reason, and the new car is destroyed before
    // it is thrown.
    if (!ghost->CanReplay(record)) {
        car.Destroy();
        throw Error("The record has too few parts for {}", car.name);
    }

    ghost->LoadReplay(std::move(record));
    if (startReplay) ghost->StartReplay();
    return *ghost;
}

}  // namespace zentrail
