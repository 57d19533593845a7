#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A look-ahead peak limiter for interleaved float frames. Nothing leaves it above the ceiling; below the
// ceiling the sound passes untouched, only delayed by the look-ahead. The gain falls over the look-ahead
// before a peak and recovers over the release after it, one gain for all channels.
class PeakLimiter {
  public:
    // -1 dBFS leaves room for the peaks a converter rebuilds between the samples.
    static constexpr float kCeiling = 0.891f;
    static constexpr double kLookaheadSeconds = 0.0015;
    static constexpr double kReleaseSeconds = 0.08;

    PeakLimiter(int sampleRate, int channels, float ceiling = kCeiling,
                double releaseSeconds = kReleaseSeconds);

    void process(float* frames, int frameCount);
    // How many frames later a frame comes out.
    int latencyFrames() const { return lookahead_ - 1; }
    int channels() const { return channels_; }

  private:
    int channels_;
    int lookahead_;
    float ceiling_;
    double releaseStep_;
    std::size_t position_ = 0;
    std::vector<float> delayed_;    // the last look-ahead frames
    std::vector<double> needed_;    // the gain each of them needs
    std::vector<double> released_;  // the gains after the release, averaged into the applied gain
    double windowLowest_ = 1;
    double releasedSum_;
    double gain_ = 1;
};

}  // namespace engine
