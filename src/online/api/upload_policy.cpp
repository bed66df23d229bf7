/*
 * Ranks two runs and, under the normal policy, lets a run through if nothing is stored or it ranks
 * higher.
 */
#include "online/api/upload_policy.h"

namespace zentrail {

bool Beats(const APIRecords::RuntimeObject& run, const APIRecords::RuntimeObject& other) {
    if (run.finished != other.finished) return run.finished;
    // A tie beats neither way, so Normal does not upload an equal time.
    return run.finished ? run.runtime < other.runtime : run.runtime > other.runtime;
}

bool IsWorthUploading(APIRecords::UpdateMode policy, const APIRecords::RuntimeObject& run,
                      const APIRecords::RuntimeObject* stored) {
    if (policy != APIRecords::UpdateMode::Normal) return policy == APIRecords::UpdateMode::Always;
    return !stored || Beats(run, *stored);
}

}  // namespace zentrail
