#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double twoPi = 6.283185307179586;

// Smooths the step of a naive square or saw so high notes do not alias harshly.
double polyBlep(double phase, double increment) {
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
    Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed | 1u) {}

    double next(double hz) {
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
                value = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, increment) -
                        polyBlep(std::fmod(phase_ + 0.5, 1.0), increment);
                break;
            case Wave::saw:
                value = 2.0 * phase_ - 1.0 - polyBlep(phase_, increment);
                break;
            case Wave::noise:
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

double envelope(const Instrument& instrument, double t, double duration) {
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
    const double fade = 1.0 - (t - duration) / instrument.release;
    return fade > 0 ? held(duration) * fade * fade : 0.0;
}

void addNote(const Recipe& recipe, const Note& note, uint32_t seed, std::vector<double>& out) {
    const Instrument& instrument = recipe.instruments.at(note.instrument);
    const long first = std::lround(note.start * sampleRate);
    const long count = std::lround((note.duration + instrument.release) * sampleRate);
    Oscillator main(instrument.wave, seed);
    Oscillator second(instrument.wave, seed * 7919u + 13u);
    OnePole low(instrument.lowpass);
    OnePole high(instrument.highpass);
    const double detuneRatio = std::pow(2.0, instrument.detune / 1200.0);
    const double gain = instrument.gain * note.velocity * (instrument.detune > 0 ? 0.6 : 1.0);
    const long size = static_cast<long>(out.size());
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = note.pitch;
        if (note.glideTo > 0)
            hz *= std::pow(note.glideTo / note.pitch, std::min(t / note.duration, 1.0));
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
        long index = first + i;
        if (recipe.loop) {
            index %= size;
        } else if (index >= size) {
            break;
        }
        out[index] += x * gain * envelope(instrument, t, note.duration);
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
        wet[i] = dry + recipe.echoFeedback * delayed;
    }
    for (long i = 0; i < size; ++i)
        samples[i] = wet[size * (passes - 1) + i];
}

}  // namespace

std::vector<float> render(const Recipe& recipe) {
    const long size = std::max(1L, std::lround(recipe.length * sampleRate));
    std::vector<double> mix(static_cast<size_t>(size), 0.0);
    uint32_t seed = 0x9E3779B9u;
    for (const auto& note : recipe.notes) {
        seed = seed * 1664525u + 1013904223u;
        addNote(recipe, note, seed, mix);
    }
    addEcho(recipe, mix);

    double peak = 0;
    for (double x : mix)
        peak = std::max(peak, std::abs(x));
    const double scale = peak > 0 ? recipe.peak / peak : 0.0;
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<float>(mix[i] * scale);
    if (!recipe.loop) {
        // A few milliseconds of fade-out so a cut tail never clicks.
        const size_t fade = std::min<size_t>(out.size(), sampleRate / 200);
        for (size_t i = 0; i < fade; ++i)
            out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

}  // namespace synth
