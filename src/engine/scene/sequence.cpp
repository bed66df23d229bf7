/*
 * Runs nested coroutines as one Routine. Awaiting a sequence passes the routine pointer down and
 * links the caller; awaiting a Wait records the wait and the innermost handle in the routine.
 * Resume continues at that handle, and each finished sequence hands control to its caller.
 */
#include "engine/scene/sequence.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace zentrail {
namespace {

// A wait of a whole number of frames must not take one more because of rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

Sequence::Handle Sequence::await_suspend(Handle caller) const {
    handle_.promise().routine = caller.promise().routine;
    handle_.promise().caller = caller;
    return handle_;
}

void Sequence::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Sequence::Handle sequence) const {
    Routine& routine = *sequence.promise().routine;
    routine.innermost_ = sequence;
    routine.wait_ = this;
    routine.waiting_since_frame_ = Time::FrameCount();
    routine.waiting_since_ = Time::Now();
    routine.waiting_since_real_ = Time::RealNow();
}

bool Seconds::IsOver(const Routine& routine) const {
    return Time::Now() - routine.waiting_since_ >= length_ - kTolerance;
}

bool RealSeconds::IsOver(const Routine& routine) const {
    return Time::RealNow() - routine.waiting_since_real_ >= length_ - kTolerance;
}

Routine::Routine(Component& owner, Sequence sequence)
    : owner_(owner),
      owner_epoch_(owner.sequence_epoch_),
      sequence_(std::move(sequence)),
      innermost_(sequence_.handle_) {
    sequence_.handle_.promise().routine = this;
}

void Routine::Stop() {
    stopped_ = true;
    Expire();
}

// A change of the owner's epoch ends all sequences begun before it at once, without a walk through
// the list.
bool Routine::IsOver() const { return stopped_ || !owner_ || owner_->sequence_epoch_ != owner_epoch_; }

bool Routine::IsDue(WakePoint point) const {
    if (wait_ == nullptr || wait_->point_ != point) return false;
    if (point == WakePoint::Frame && waiting_since_frame_ == Time::FrameCount()) return false;
    return wait_->IsOver(*this);
}

void Routine::Resume() {
    // Cleared first: the wait object may be gone once the coroutine goes on, and the next wait
    // sets the pointer anew.
    wait_ = nullptr;
    innermost_.resume();
    if (!sequence_.handle_.done()) return;
    // Comes before the rethrow below, so that a failed sequence counts as over too.
    Stop();
    sequence_.await_resume();
}

}  // namespace zentrail
