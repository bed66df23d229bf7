#pragma once

#include "online/api/api_records.h"

namespace zentrail {

/// A finished run beats an unfinished one. Of two finished runs the faster wins, of two unfinished ones the longer.
bool Beats(const APIRecords::RuntimeObject& run, const APIRecords::RuntimeObject& other);

/// Whether `run` goes to the server, where `stored` is the player's best on its level key, if there is one.
bool IsWorthUploading(APIRecords::UpdateMode policy, const APIRecords::RuntimeObject& run,
                      const APIRecords::RuntimeObject* stored);

}  // namespace zentrail
