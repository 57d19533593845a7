#pragma once

#include <vector>

namespace meter {

// The largest magnitude between the samples too, read after four times oversampling.
double truePeak(const std::vector<float>& samples);

// A fourth-order Butterworth high-pass: what a small speaker leaves of the low end.
std::vector<float> highPassed(const std::vector<float>& samples, int sampleRate, double hz);

// The share of the signal's energy from one frequency up to another.
double energyShare(const std::vector<float>& samples, int sampleRate, double fromHz, double toHz);

// 20 log10 of a magnitude; -120 for nothing.
double decibels(double magnitude);

}  // namespace meter
