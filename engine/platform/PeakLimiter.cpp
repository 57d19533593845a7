#include "engine/platform/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float ceiling, double releaseSeconds)
    : channels_(std::max(1, channels)),
      lookahead_(std::max(2, static_cast<int>(std::lround(kLookaheadSeconds * sampleRate)))),
      ceiling_(ceiling),
      releaseStep_(1 - std::exp(-1 / (releaseSeconds * sampleRate))),
      delayed_(static_cast<size_t>(lookahead_ * channels_), 0.0f),
      needed_(static_cast<size_t>(lookahead_), 1.0),
      released_(static_cast<size_t>(lookahead_), 1.0),
      releasedSum_(lookahead_) {}

// The frame that leaves has sat in the look-ahead for lookahead - 1 frames. Every released gain in the
// average is no more than the lowest need over the look-ahead before it, a window that holds the leaving
// frame, so the average cannot let that frame past the ceiling.
void PeakLimiter::process(float* frames, int frameCount) {
    const size_t channels = static_cast<size_t>(channels_);
    const size_t length = static_cast<size_t>(lookahead_);
    for (int frame = 0; frame < frameCount; ++frame) {
        float* samples = frames + static_cast<size_t>(frame) * channels;
        float peak = 0;
        for (size_t c = 0; c < channels; ++c)
            peak = std::max(peak, std::abs(samples[c]));
        const double need = peak > ceiling_ ? ceiling_ / peak : 1.0;

        const double leaving = needed_[position_];
        needed_[position_] = need;
        if (need <= windowLowest_) {
            windowLowest_ = need;
        } else if (leaving <= windowLowest_) {
            windowLowest_ = *std::min_element(needed_.begin(), needed_.end());
        }
        gain_ = std::min(windowLowest_, gain_ + (1 - gain_) * releaseStep_);
        releasedSum_ += gain_ - released_[position_];
        released_[position_] = gain_;
        const double applied = releasedSum_ / lookahead_;

        const size_t oldest = (position_ + 1) % length;
        for (size_t c = 0; c < channels; ++c) {
            delayed_[position_ * channels + c] = samples[c];
            const float out = static_cast<float>(delayed_[oldest * channels + c] * applied);
            samples[c] = std::clamp(out, -ceiling_, ceiling_);
        }
        position_ = oldest;
        if (position_ == 0) {
            // Keeps rounding from building up in the running sum.
            releasedSum_ = 0;
            for (double g : released_)
                releasedSum_ += g;
        }
    }
}

}  // namespace engine
