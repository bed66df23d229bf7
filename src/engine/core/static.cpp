#include "engine/core/static.h"

#include <deque>

namespace zentrail {
namespace {

// A deque, because resetting one value may reach a function-local Static for the first time.
std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::OnResetStatics(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
    for (std::size_t i = Resets().size(); i-- > 0;) Resets()[i]();
}

}  // namespace zentrail
