// Loudness of a short sound, used to level the game's event sounds against each other: the
// signal is K-weighted (a high-pass near 38 Hz and a +4 dB shelf above about 1.7 kHz, the
// weighting of broadcast loudness meters) and its mean square is taken over 100 ms windows; the
// loudest window, in decibels, is the sound's loudness. Short windows suit sounds of a tenth to
// one second, which a long integrating window would dilute with their own decay.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnwick::tools {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// High shelf and high pass from the usual bilinear designs, at any sample rate.
inline Biquad Shelf(double rate) {
    const double pi = 3.14159265358979323846;
    const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    const double a = std::pow(10.0, gainDb / 40.0), w = 2 * pi * f0 / rate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = (a + 1) - (a - 1) * c + 2 * std::sqrt(a) * alpha;
    Biquad f;
    f.b0 = a * ((a + 1) + (a - 1) * c + 2 * std::sqrt(a) * alpha) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2 = ((a + 1) - (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0;
    return f;
}

inline Biquad HighPass(double rate) {
    const double pi = 3.14159265358979323846;
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double w = 2 * pi * f0 / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// Loudness in decibels relative to a full-scale square wave (samples in -1 .. 1); -100 for silence.
inline double Loudness(const std::vector<double>& samples, double rate) {
    Biquad shelf = Shelf(rate), pass = HighPass(rate);
    std::vector<double> sq(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = pass.Step(shelf.Step(samples[i]));
        sq[i] = y * y;
    }
    const size_t window = std::max<size_t>(1, static_cast<size_t>(rate * 0.1));
    const size_t hop = std::max<size_t>(1, window / 10);
    double best = 0;
    for (size_t start = 0; start < sq.size(); start += hop) {
        const size_t end = std::min(sq.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += sq[i];
        best = std::max(best, sum / static_cast<double>(window));  // a short sound counts its silence
        if (end == sq.size()) break;
    }
    return best > 0 ? 10.0 * std::log10(best) : -100.0;
}

}  // namespace tarnwick::tools
