/*
 * Keeps the best Last Man Standing result of each track in the static Data and moves it to and
 * from its file. SetLevelFinishData changes only the memory, so a caller has to save afterwards to
 * keep the result.
 */
#include <algorithm>

#include "engine/core/tables.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/modes/record_file.h"

namespace zentrail {
namespace {

using Entry = LastManStandingManager::LastManStandingDataLevel;

constexpr RecordFile<LastManStandingManager::LastManStandingData> kFile{"LastManStanding.dat", "Last man standing"};

// The pointer leads into the vector and is void once a row is added.
Entry* FindResult(std::string_view key) {
    return FindRow(LastManStandingManager::Data->value().levels, &Entry::levelIdentifier, key);
}

bool Improves(const Entry& result, const Entry& stored) {
    // A stored place below 1 means no place yet, so a 4 replaces a -1, just as a 2 replaces a 3.
    if (result.finishPlace != stored.finishPlace)
        return result.finishPlace < stored.finishPlace || stored.finishPlace < 1;
    // At the same place, an equal time keeps the stored result.
    return result.finished && (!stored.finished || result.runTime < stored.runTime);
}

}  // namespace

void LastManStandingManager::LoadLastManStandingData() { Data = kFile.Load(); }
void LastManStandingManager::SaveLastManStandingData() { kFile.Save(Data->value()); }

std::optional<Entry> LastManStandingManager::GetLevelFinishData(std::string_view levelName) {
    const Entry* stored = FindResult(levelName);
    return stored != nullptr ? std::optional(*stored) : std::nullopt;
}

void LastManStandingManager::SetLevelFinishData(const std::string& levelIdentifier, int finishPlace, float runTime,
                                                bool finished) {
    if (finishPlace <= 0) return;
    const Entry result{levelIdentifier, finishPlace, runTime, finished};
    Entry* stored = FindResult(levelIdentifier);
    if (stored == nullptr) {
        Data->value().levels.push_back(result);
    } else if (Improves(result, *stored)) {
        *stored = result;
    }
}

}  // namespace zentrail
