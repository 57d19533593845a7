/*
 * Signal measurements on a single channel of float samples. Peaks between samples come from a
 * windowed-sinc interpolation, the high-pass from two filter sections in series, and the energy
 * shares from a Fourier transform of the whole sound. The functions hold no state between calls,
 * and their results are linear magnitudes or ratios until decibels converts them.
 */
#include "Measures.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Biquad.h"

namespace meter {
namespace {

constexpr double pi = 3.141592653589793;

// In-place radix-2 transform; the size is a power of two.
void fft(std::vector<std::complex<double>>& x) {
    const size_t n = x.size();
    // Puts the input into bit-reversed order. j is i with its bits mirrored, and is counted up by
    // carrying from the top bit downwards: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping just
    // when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Joins transforms of half the length into longer ones, stage by stage. Both inputs of a pair
    // are copied out before either place is overwritten, and w turns by one step per k. A size of
    // 1 skips the loop, as it is its own transform.
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k) {
                const auto even = x[start + k];
                const auto odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace

double truePeak(const std::vector<float>& samples) {
    // A Hann-windowed sinc reaching 16 input samples to each side.
    constexpr int factor = 4;
    constexpr int reach = 16;
    // The kernel is tabulated at quarter-sample steps from -16 to 16, which makes 129 taps with
    // the centre at index 64.
    std::vector<double> taps(2 * reach * factor + 1);
    for (size_t i = 0; i < taps.size(); ++i) {
        const double t = (static_cast<double>(i) - reach * factor) / factor;
        const double sinc = t == 0 ? 1.0 : std::sin(pi * t) / (pi * t);
        // Dividing by reach + 1 puts the window's zero one sample beyond the last tap.
        const double window = 0.5 + 0.5 * std::cos(pi * t / (reach + 1));
        taps[i] = sinc * window;
    }
    const long size = static_cast<long>(samples.size());
    double peak = 0;
    for (long n = 0; n < size; ++n) {
        // Phase 0 is the input sample itself, so it is compared directly and just the three points
        // between samples are interpolated.
        peak = std::max(peak, static_cast<double>(std::abs(samples[n])));
        for (int phase = 1; phase < factor; ++phase) {
            double sum = 0;
            // Input sample n + m lies phase / 4 - m samples away, inside the kernel for m above -reach.
            for (long m = 1 - reach; m <= reach; ++m) {
                const long index = n + m;
                // Samples beyond either end count as silence.
                if (index < 0 || index >= size)
                    continue;
                // The index is the distance phase / 4 - m in quarter samples, shifted by 64. For m
                // = -15 and phase 3 it is 31 * 4 + 3 = 127, still inside the table.
                sum += samples[index] * taps[static_cast<size_t>((reach - m) * factor + phase)];
            }
            peak = std::max(peak, std::abs(sum));
        }
    }
    return peak;
}

std::vector<float> highPassed(const std::vector<float>& samples, int sampleRate, double hz) {
    // These two Q values make the pair a Butterworth filter. At the cutoff a section's gain equals
    // its Q, and 0.541 * 1.307 is 0.707, or -3 dB.
    synth::Biquad first = synth::Biquad::highPass(sampleRate, hz, 0.5411961001461971);
    synth::Biquad second = synth::Biquad::highPass(sampleRate, hz, 1.3065629648763766);
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<float>(second.run(first.run(samples[i])));
    return out;
}

double energyShare(const std::vector<float>& samples, int sampleRate, double fromHz, double toHz) {
    size_t size = 1;
    // The transform needs a power of two, so the rest of the spectrum vector stays zero as
    // padding: 44100 samples go into 65536 places.
    while (size < samples.size())
        size <<= 1;
    std::vector<std::complex<double>> spectrum(size);
    std::copy(samples.begin(), samples.end(), spectrum.begin());
    fft(spectrum);
    double total = 0;
    double inside = 0;
    // Starts at 1 to leave out the constant offset and stops before half the size, since the upper
    // half mirrors the lower for real input. Bin k stands for k * sampleRate / size Hz.
    for (size_t k = 1; k < size / 2; ++k) {
        const double energy = std::norm(spectrum[k]);
        const double hz = static_cast<double>(k) * sampleRate / static_cast<double>(size);
        total += energy;
        // The lower bound is included and the upper is not, so neighbouring bands such as 0-150
        // and 150-400 share no bin.
        if (hz >= fromHz && hz < toHz)
            inside += energy;
    }
    // Silent or empty input has no energy to divide by and gives 0.
    return total > 0 ? inside / total : 0.0;
}

double decibels(double magnitude) {
    return magnitude > 0 ? std::max(-120.0, 20 * std::log10(magnitude)) : -120.0;
}

}  // namespace meter
