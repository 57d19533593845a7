/*
 * Second-order filter sections that process one sample per call. The factories compute the
 * coefficients, and run carries the filter's memory from sample to sample, so one object serves
 * one signal in order.
 */
#pragma once

#include <cmath>

namespace synth {

// A second-order filter section (transposed direct form II).
struct Biquad {
    // Scaled so that a0 is 1. The defaults pass the input through unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    double run(double x) {
        // The order matters: y needs the old z1, and z1 needs the old z2 before that is replaced.
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    static Biquad highPass(double sampleRate, double hz, double q) {
        // The tangent makes the cutoff land exactly on hz after the bilinear transform; hz must
        // stay below half the sample rate.
        const double k = std::tan(3.141592653589793 * hz / sampleRate);
        const double norm = 1 / (1 + k / q + k * k);
        // The b values sum to 0, so a constant input dies away.
        return {norm, -2 * norm, norm, 2 * (k * k - 1) * norm, (1 - k / q + k * k) * norm};
    }

    static Biquad lowPass(double sampleRate, double hz, double q) {
        const double k = std::tan(3.141592653589793 * hz / sampleRate);
        const double norm = 1 / (1 + k / q + k * k);
        // The coefficients give a constant input a gain of 1.
        return {k * k * norm, 2 * k * k * norm, k * k * norm, 2 * (k * k - 1) * norm,
                (1 - k / q + k * k) * norm};
    }
};

}  // namespace synth
