#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/decoder.h"
#include "engine/audio/voice.h"

namespace zentrail {

/// Feeds one voice from its file to an OpenAL source, decoding under a second ahead.
class Stream {
public:
    explicit Stream(std::shared_ptr<const Voice> voice);
    ~Stream();

    /// Follows the voice's knobs and tops up the queue; `seconds` have passed since the last call.
    void Update(double seconds, bool paused);
    bool IsOver() const { return over_; }

private:
    void Refill();
    void FadeOut(double seconds);
    int Query(int property) const;

    std::shared_ptr<const Voice> voice_;
    Decoder decoder_;
    unsigned source_ = 0;
    std::array<unsigned, 4> buffers_{};
    std::vector<unsigned> idle_buffers_;
    double faded_seconds_ = 0;
    bool over_ = false;
};

}  // namespace zentrail
