/*
 * Renders a recipe to mono samples. render adds each note into one mix of doubles, then runs echo,
 * saturation and mastering over the whole of it, in that order. addNote chains oscillator,
 * filters, envelope and drive for each sample, and their state lives only as long as the note. For
 * a loop, notes, echo and limiter treat the mix as a ring, so its length has to stay the same
 * throughout. Mastering measures the finished mix, so anything that changes the level belongs
 * before it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Loudness.h"
#include "engine/platform/PeakLimiter.h"

namespace synth {
namespace {

constexpr double twoPi = 6.283185307179586;

// Smooths the step of a naive square or saw so high notes do not alias harshly.
double polyBlep(double phase, double increment) {
    // Phase and increment are fractions of a cycle. The correction covers one sample on either
    // side of the wrap, climbing from 0 to 1 before it and from -1 back to 0 after it, so a jump
    // of 2 passes through its middle; elsewhere it is 0.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
  public:
    // The generator used for noise would stay at zero forever, so the lowest bit is forced on.
    Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed | 1u) {}

    double next(double hz) {
        // Capped at half a cycle per sample, which is 22050 Hz. This also means that one
        // subtraction is enough to bring the phase back below 1.
        const double increment = std::min(hz / sampleRate, 0.5);
        double value = 0;
        switch (wave_) {
            case Wave::sine:
                value = std::sin(twoPi * phase_);
                break;
            case Wave::triangle:
                value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
                break;
            case Wave::square:
                // The square jumps up at phase 0 and down at 0.5, so it takes a second correction,
                // shifted by half a cycle and with the opposite sign.
                value = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, increment) -
                        polyBlep(std::fmod(phase_ + 0.5, 1.0), increment);
                break;
            case Wave::saw:
                value = 2.0 * phase_ - 1.0 - polyBlep(phase_, increment);
                break;
            case Wave::noise:
                // A xorshift generator: its 32-bit state divided by 2^31, less 1, falls between -1
                // and 1. The pitch has no effect on it.
                noise_ ^= noise_ << 13;
                noise_ ^= noise_ >> 17;
                noise_ ^= noise_ << 5;
                value = static_cast<double>(noise_) / 2147483648.0 - 1.0;
                break;
        }
        phase_ += increment;
        if (phase_ >= 1.0)
            phase_ -= 1.0;
        return value;
    }

  private:
    Wave wave_;
    double phase_ = 0;
    uint32_t noise_;
};

// The high-pass is the input less its own low-pass, and both use the same state, so an instance
// should serve as one or the other. A cut-off of 0 gives a coefficient of 1, which makes the
// low-pass return its input.
class OnePole {
  public:
    explicit OnePole(double cutoff)
        : coefficient_(cutoff > 0 ? 1.0 - std::exp(-twoPi * cutoff / sampleRate) : 1.0) {}
    double lowpass(double x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }
    double highpass(double x) { return x - lowpass(x); }

  private:
    double coefficient_;
    double state_ = 0;
};

// A state-variable band-pass (trapezoidal form, stable up to half the sample rate), unity gain at its centre.
class BandPass {
  public:
    BandPass(double centre, double q)
        : g_(std::tan(3.141592653589793 * std::min(centre, 0.49 * sampleRate) / sampleRate)), k_(1 / q) {
        a1_ = 1 / (1 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    double run(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // Both states advance only after v1 and v2 are worked out from the old ones.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return k_ * v1;
    }

  private:
    double g_, k_, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

double envelope(const Instrument& instrument, double t, double duration) {
    // The level while the note is held: a straight rise over the attack, then an exponential fall
    // towards sustain if there is a decay.
    auto held = [&](double time) {
        const double rise = instrument.attack > 0 ? std::min(time / instrument.attack, 1.0) : 1.0;
        if (instrument.decay <= 0 || time <= instrument.attack)
            return rise;
        const double fall = std::exp(-(time - instrument.attack) / instrument.decay);
        return instrument.sustain + (1.0 - instrument.sustain) * fall;
    };
    if (t < duration)
        return held(t);
    if (instrument.release <= 0)
        return 0.0;
    // The release starts from the level reached at the note's end, so a note cut short during its
    // attack does not jump. With a release of 0.05 s, 0.025 s after the end fade is 0.5 and the
    // level a quarter of what it was.
    const double fade = 1.0 - (t - duration) / instrument.release;
    return fade > 0 ? held(duration) * fade * fade : 0.0;
}

void addNote(const Recipe& recipe, const Note& note, double pitchRatio, uint32_t seed,
             std::vector<double>& out) {
    const Instrument& instrument = recipe.instruments.at(note.instrument);
    const long first = std::lround(note.start * sampleRate);
    // The release is added to the note's duration, so the tail is rendered as well.
    const long count = std::lround((note.duration + instrument.release) * sampleRate);
    Oscillator main(instrument.wave, seed);
    // A seed of its own keeps the second oscillator's noise from repeating the first's.
    Oscillator second(instrument.wave, seed * 7919u + 13u);
    OnePole low(instrument.lowpass);
    OnePole high(instrument.highpass);
    BandPass band(instrument.bandpass > 0 ? instrument.bandpass : 1000, instrument.q);
    // Dividing by this keeps full level at full level: an input of 1 comes out as 1 whatever the
    // drive.
    const double driveNorm = instrument.drive > 0 ? std::tanh(instrument.drive) : 1.0;
    const double detuneRatio = std::pow(2.0, instrument.detune / 1200.0);
    // Two oscillators could add up to 2, so 0.6 brings their sum down to at most 1.2 before the
    // other gains.
    const double gain = instrument.gain * note.velocity * (instrument.detune > 0 ? 0.6 : 1.0);
    const long size = static_cast<long>(out.size());
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = note.pitch * pitchRatio;
        // The glide covers equal intervals in equal times: from 440 to 220 Hz it passes 311 Hz
        // halfway. The cap holds the end pitch through the release.
        if (note.glideTo > 0)
            hz *= std::pow(note.glideTo / note.pitch, std::min(t / note.duration, 1.0));
        // At the start the factor is the full sweep; after one sweepTime about 37% of the excess
        // is left, so a sweep of 3 has fallen to about 1.74.
        if (instrument.sweep != 1.0)
            hz *= 1.0 + (instrument.sweep - 1.0) * std::exp(-t / instrument.sweepTime);
        if (instrument.vibrato > 0) {
            hz *= std::pow(2.0, instrument.vibratoDepth / 12.0 * std::sin(twoPi * instrument.vibrato * t));
        }
        double x = main.next(hz);
        if (instrument.detune > 0)
            x += second.next(hz * detuneRatio);
        if (instrument.lowpass > 0)
            x = low.lowpass(x);
        if (instrument.highpass > 0)
            x = high.highpass(x);
        if (instrument.bandpass > 0)
            x = band.run(x);
        x *= envelope(instrument, t, note.duration);
        // Driven after the envelope, so the saturation eases off as the note fades.
        if (instrument.drive > 0)
            x = std::tanh(instrument.drive * x) / driveNorm;
        long index = first + i;
        if (recipe.loop) {
            // Tails past the end land at the start, even several times round for a tail longer
            // than the loop. Without a loop the index only grows, so the first one past the end
            // stops the note.
            index %= size;
        } else if (index >= size) {
            break;
        }
        out[index] += x * gain;
    }
}

// A feedback delay. On a loop it runs over the loop three times and keeps the last pass, which is periodic.
void addEcho(const Recipe& recipe, std::vector<double>& samples) {
    const long delay = std::lround(recipe.echoDelay * sampleRate);
    if (delay <= 0 || recipe.echoFeedback <= 0)
        return;
    const long size = static_cast<long>(samples.size());
    const int passes = recipe.loop ? 3 : 1;
    std::vector<double> wet(static_cast<size_t>(size) * passes, 0.0);
    for (long i = 0; i < size * passes; ++i) {
        const double dry = samples[i % size];
        const double delayed = i >= delay ? wet[i - delay] : 0.0;
        // Reads back from wet rather than from the dry signal, so repeats build on one another: a
        // feedback of 0.5 gives 0.5, 0.25, 0.125 and so on.
        wet[i] = dry + recipe.echoFeedback * delayed;
    }
    for (long i = 0; i < size; ++i)
        samples[i] = wet[size * (passes - 1) + i];
}

// Soft saturation of the whole mix, its peak first brought to 1 so the drive means the same in every recipe.
void saturate(double drive, std::vector<double>& mix) {
    if (drive <= 0)
        return;
    // Silence has no peak to divide by and is left alone. The result is not scaled back, as master
    // measures the peak anew.
    double peak = 0;
    for (double x : mix)
        peak = std::max(peak, std::abs(x));
    if (peak == 0)
        return;
    for (double& x : mix)
        x = std::tanh(drive * x / peak);
}

// The mix times the gain, through a peak limiter at the recipe's peak. A loop is limited as it plays:
// round and round, so the limiter's state at the end leads into the start.
std::vector<float> scaleAndLimit(const std::vector<double>& mix, double gain, const Recipe& recipe) {
    // A short effect recovers fast, so a dense one can be loud under a low peak; music recovers slowly.
    const double release = recipe.loop ? engine::PeakLimiter::kReleaseSeconds : 0.015;
    engine::PeakLimiter limiter(sampleRate, 1, static_cast<float>(recipe.peak), release);
    const size_t size = mix.size();
    const size_t latency = static_cast<size_t>(limiter.latencyFrames());
    const size_t passes = recipe.loop ? 2 : 1;
    // The extra frames push the last samples out of the limiter's delay. They are silence for a
    // single sound and the loop's start again for a loop.
    std::vector<float> run(size * passes + latency, 0.0f);
    for (size_t i = 0; i < size * passes + latency; ++i) {
        if (recipe.loop || i < size)
            run[i] = static_cast<float>(mix[i % size] * gain);
    }
    limiter.process(run.data(), static_cast<int>(run.size()));
    // Skips the delay, and for a loop the first pass too, leaving exactly as many samples as went
    // in.
    const size_t from = size * (passes - 1) + latency;
    return std::vector<float>(run.begin() + static_cast<long>(from),
                              run.begin() + static_cast<long>(from + size));
}

double loudnessOf(const std::vector<float>& samples, const Recipe& recipe) {
    return recipe.loop ? integratedLoudness(samples, sampleRate) : loudestLoudness(samples, sampleRate, 0.1);
}

std::vector<float> master(const std::vector<double>& mix, const Recipe& recipe, double offsetDb,
                          std::string& error) {
    double peak = 0;
    for (double x : mix)
        peak = std::max(peak, std::abs(x));
    // A silent mix stays silent and raises no error, even when a loudness was asked for, since no
    // gain could reach it.
    if (peak == 0)
        return std::vector<float>(mix.size(), 0.0f);
    const double offset = std::pow(10.0, offsetDb / 20);
    // Without a loudness one gain is enough: a mix peaking at 2 under a recipe peak of 0.8 is
    // scaled by 0.4. A variant with positive decibels goes above the ceiling and is held there by
    // the limiter.
    if (!recipe.loudness)
        return scaleAndLimit(mix, recipe.peak / peak * offset, recipe);

    // The limiter takes some loudness off the peaks, so the gain is found in a few rounds.
    const double target = *recipe.loudness + offsetDb;
    std::vector<float> unit(mix.begin(), mix.end());
    // The first guess ignores the limiter: a mix at -20 LUFS with a target of -14 gets 6 dB, a
    // factor of about 2.
    double gain = std::pow(10.0, (target - loudnessOf(unit, recipe)) / 20);
    std::vector<float> out;
    double reached = kSilentLufs;
    for (int round = 0; round < 8; ++round) {
        // Each round limits the original mix afresh, so limiting never piles up; only the gain
        // carries over.
        out = scaleAndLimit(mix, gain, recipe);
        reached = loudnessOf(out, recipe);
        if (std::abs(reached - target) < 0.05)
            return out;
        gain *= std::pow(10.0, (target - reached) / 20);
    }
    // After eight rounds a miss of up to 0.5 LU is accepted. Beyond that the last attempt is still
    // returned, along with the error.
    if (std::abs(reached - target) > 0.5) {
        error = "loudness " + std::to_string(target) + " is out of reach under the peak (" +
                std::to_string(reached) + ")";
    }
    return out;
}

}  // namespace

Render render(const Recipe& recipe, size_t variant) {
    // Variant n is entry n - 1 of the list; a number past the end throws from at().
    const Variant shift = variant == 0 ? Variant{} : recipe.variants.at(variant - 1);
    const double pitchRatio = std::pow(2.0, shift.cents / 1200);
    // At least one sample, so wrapping an index by the mix size never divides by zero.
    const long size = std::max(1L, std::lround(recipe.length * sampleRate));
    std::vector<double> mix(static_cast<size_t>(size), 0.0);
    // Each variant draws its own noise.
    uint32_t seed = 0x9E3779B9u + 0x85EBCA6Bu * static_cast<uint32_t>(variant);
    for (const auto& note : recipe.notes) {
        // Stepped for every note, so noise notes differ from one another while the same recipe and
        // variant start from the same seeds.
        seed = seed * 1664525u + 1013904223u;
        addNote(recipe, note, pitchRatio, seed, mix);
    }
    addEcho(recipe, mix);
    saturate(recipe.drive, mix);

    Render out;
    out.samples = master(mix, recipe, shift.decibels, out.error);
    // A loop must not fade, as that would leave a dip at its seam.
    if (!recipe.loop) {
        // A few milliseconds of fade-out so a cut tail never clicks.
        auto& x = out.samples;
        // 220 samples, or 5 ms, unless the sound is shorter. The loop counts back from the end, so
        // the very last sample becomes exactly 0.
        const size_t fade = std::min<size_t>(x.size(), sampleRate / 200);
        for (size_t i = 0; i < fade; ++i)
            x[x.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

}  // namespace synth
