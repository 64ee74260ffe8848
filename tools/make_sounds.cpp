// Synthesises the game's twenty event sounds as 16-bit mono PCM wave files (22050 Hz), levelled
// to one loudness, and prints each sound's length, loudness and peak.
// Usage: make_sounds OUTPUT_FOLDER
//
// The game waits while a sound plays, so the sounds are short: those that answer a click last at
// most a quarter of a second, the new-game sound at most 0.15 s (it delays the first board), and
// only the win and game-over sounds may take up to a second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/loudness.h"

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Buffer = std::vector<double>;

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
// Named notes used below, as semitones from A4.
constexpr int A3 = -12, C4 = -9, E4 = -5, G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10,
              A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, B6 = 26;

void Ensure(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.0);
}

// A struck bell or chime: a few inharmonic partials, a quick attack and an exponential decay.
void Bell(Buffer& b, double start, double freq, double length, double gain, double decay = 0.18) {
    const size_t s0 = static_cast<size_t>(start * Rate), n = static_cast<size_t>(length * Rate);
    Ensure(b, s0 + n);
    const double partials[4][3] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.22, 0.45}, {5.4, 0.08, 0.25}};
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (length - t) / 0.02);
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::sin(2 * Pi * freq * p[0] * t) * std::exp(-t / (decay * p[2]));
        b[s0 + i] += gain * attack * release * v;
    }
}

// A soft sine tone with a gentle swell, for the calmer menu sounds.
void Tone(Buffer& b, double start, double f0, double f1, double length, double gain) {
    const size_t s0 = static_cast<size_t>(start * Rate), n = static_cast<size_t>(length * Rate);
    Ensure(b, s0 + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Rate, u = t / length;
        const double f = f0 + (f1 - f0) * u;
        phase += 2 * Pi * f / Rate;
        const double env = std::sin(Pi * std::min(1.0, u * 1.0)) * std::exp(-2.0 * u);
        b[s0 + i] += gain * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
}

// A dull buzz for a refused click: a low square-ish wave that dies away fast.
void Buzz(Buffer& b, double start, double freq, double length, double gain) {
    const size_t s0 = static_cast<size_t>(start * Rate), n = static_cast<size_t>(length * Rate);
    Ensure(b, s0 + n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Rate;
        double v = 0;
        for (int k = 1; k <= 7; k += 2) v += std::sin(2 * Pi * freq * k * t) / k;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t / (length * 0.35));
        b[s0 + i] += gain * env * v;
    }
}

// A knock on wood: a damped resonance with a breath of noise at its start.
void Knock(Buffer& b, double start, double freq, double gain, uint32_t seed) {
    const double length = 0.06;
    const size_t s0 = static_cast<size_t>(start * Rate), n = static_cast<size_t>(length * Rate);
    Ensure(b, s0 + n);
    uint32_t state = seed;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / Rate;
        state = state * 1664525u + 1013904223u;
        const double white = ((state >> 9) & 0xffff) / 32768.0 - 1.0;
        const double body = std::sin(2 * Pi * freq * t) * std::exp(-t / 0.009) +
                            0.5 * std::sin(2 * Pi * freq * 2.3 * t) * std::exp(-t / 0.004);
        b[s0 + i] += gain * (body + 0.4 * white * std::exp(-t / 0.0015));
    }
}

// Filtered noise that swells and fades: a breath of air.
void Breath(Buffer& b, double start, double length, double gain, double smooth, uint32_t seed) {
    const size_t s0 = static_cast<size_t>(start * Rate), n = static_cast<size_t>(length * Rate);
    Ensure(b, s0 + n);
    uint32_t state = seed;
    double low = 0, band = 0;
    for (size_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = ((state >> 9) & 0xffff) / 32768.0 - 1.0;
        low += smooth * (white - low);
        band += smooth * (low - band);
        const double t = static_cast<double>(i) / Rate, u = t / length;
        const double env = std::sin(Pi * u) * std::sin(Pi * u);
        b[s0 + i] += gain * env * (low - band) * 4.0;
    }
}

// Every sound is levelled to this loudness (tools/loudness.h); it leaves the loudest peak well
// below full scale.
constexpr double TargetLoudnessDb = -16.5;
constexpr double PeakCeiling = 0.95;

// Fades the last few milliseconds so no sound ends in a click.
void FadeTail(Buffer& b) {
    const size_t fade = std::min<size_t>(b.size(), Rate / 200);
    for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / fade;
}

bool Write(const std::string& folder, const std::string& name, const Buffer& b) {
    std::vector<int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767));

    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    auto u32 = [](std::string& s, uint32_t v) { for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xff); };
    auto u16 = [](std::string& s, uint16_t v) { s += static_cast<char>(v & 0xff); s += static_cast<char>(v >> 8); };
    std::string h = "RIFF";
    u32(h, 36 + dataBytes);
    h += "WAVEfmt ";
    u32(h, 16);
    u16(h, 1);         // PCM
    u16(h, 1);         // mono
    u32(h, Rate);
    u32(h, Rate * 2);  // bytes per second
    u16(h, 2);         // block align
    u16(h, 16);        // bits per sample
    h += "data";
    u32(h, dataBytes);
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    std::fwrite(h.data(), 1, h.size(), f);
    for (int16_t s : pcm) {  // little-endian samples whatever the machine
        const unsigned char bytes[2] = {static_cast<unsigned char>(s & 0xff), static_cast<unsigned char>((s >> 8) & 0xff)};
        std::fwrite(bytes, 1, 2, f);
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    std::vector<std::pair<std::string, Buffer>> sounds;
    auto make = [&](const char* name, auto fill) {
        Buffer b;
        fill(b);
        FadeTail(b);
        sounds.emplace_back(name, std::move(b));
    };
    // A new deal: a bright rising arpeggio, quick enough not to hold up the first board.
    make("newgame.wav", [](Buffer& b) {
        const int notes[] = {C5, E5, G5, C6};
        for (int k = 0; k < 4; ++k) Bell(b, 0.025 * k, Note(notes[k]), 0.12 - 0.025 * k, 0.5, 0.07);
    });
    // Restart: the same deal again, a falling then rising pair.
    make("restart.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(G5), 0.12, 0.5, 0.1);
        Bell(b, 0.08, Note(C5), 0.16, 0.5, 0.1);
    });
    // Undo: a short downward glide, like something being put back.
    make("undo.wav", [](Buffer& b) { Tone(b, 0.0, 880, 520, 0.18, 0.6); });
    // Hint: two high sparkles.
    make("hint.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(E6), 0.14, 0.4, 0.07);
        Bell(b, 0.06, Note(B6), 0.17, 0.4, 0.07);
    });
    // Demo starts: a small three-note fanfare.
    make("startdem.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(C5), 0.24, 0.5, 0.12);
        Bell(b, 0.06, Note(G5), 0.18, 0.5, 0.12);
        Bell(b, 0.12, Note(E6), 0.12, 0.45, 0.08);
    });
    // Training starts: a gentle fourth, inviting.
    make("startlea.wav", [](Buffer& b) {
        Tone(b, 0.0, Note(A4), Note(A4), 0.14, 0.5);
        Tone(b, 0.09, Note(D5), Note(D5), 0.15, 0.5);
    });
    // The demo or training takes a pair: a soft, quick chime.
    make("demoelim.wav", [](Buffer& b) { Bell(b, 0.0, Note(G5), 0.12, 0.5, 0.05); });
    // The player takes a pair: a clear two-tone chime.
    make("elimin.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(C6), 0.2, 0.5, 0.07);
        Bell(b, 0.03, Note(G6), 0.17, 0.35, 0.06);
    });
    // A refused click: a low, short buzz.
    make("error.wav", [](Buffer& b) { Buzz(b, 0.0, 140, 0.15, 0.5); });
    // The board is clear: a rising arpeggio that ends on a full chord.
    make("succes.wav", [](Buffer& b) {
        const int notes[] = {C5, E5, G5, C6, E6};
        for (int k = 0; k < 5; ++k) Bell(b, 0.08 * k, Note(notes[k]), 0.9 - 0.08 * k, 0.4, 0.3);
        Bell(b, 0.42, Note(G5), 0.48, 0.3, 0.3);
    });
    // Time bonus: a coin-like twinkle.
    make("timebon.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(B5), 0.08, 0.5, 0.05);
        Bell(b, 0.06, Note(E6), 0.18, 0.5, 0.08);
    });
    // No pair left: a slow descending minor line.
    make("gameover.wav", [](Buffer& b) {
        Tone(b, 0.0, Note(E4), Note(E4), 0.3, 0.5);
        Tone(b, 0.22, Note(C4), Note(C4), 0.3, 0.5);
        Tone(b, 0.44, Note(A3), Note(A3) * 0.98, 0.4, 0.55);
    });
    // Difficulty levels: one, two or three notes climbing.
    make("easy.wav", [](Buffer& b) { Bell(b, 0.0, Note(C5), 0.2, 0.5, 0.12); });
    make("medium.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(C5), 0.1, 0.5, 0.1);
        Bell(b, 0.08, Note(E5), 0.14, 0.5, 0.1);
    });
    make("dificult.wav", [](Buffer& b) {
        Bell(b, 0.0, Note(C5), 0.08, 0.5, 0.08);
        Bell(b, 0.07, Note(E5), 0.08, 0.5, 0.08);
        Bell(b, 0.14, Note(G5), 0.1, 0.5, 0.08);
    });
    // Pause and resume: two soft tones stepping down.
    make("pause.wav", [](Buffer& b) {
        Tone(b, 0.0, Note(A4), Note(A4), 0.12, 0.5);
        Tone(b, 0.09, Note(E4), Note(E4), 0.15, 0.5);
    });
    // Hall of Fame: a short festive call.
    make("topsound.wav", [](Buffer& b) {
        const int notes[] = {G4, C5, E5, G5};
        for (int k = 0; k < 4; ++k) Bell(b, 0.05 * k, Note(notes[k]), 0.24 - 0.05 * k, 0.45, 0.12);
    });
    // About: a quick harp-like sweep up.
    make("about.wav", [](Buffer& b) {
        const int notes[] = {C4, E4, G4, C5, D5, E5, G5, A5, C6};
        for (int k = 0; k < 9; ++k) Bell(b, 0.018 * k, Note(notes[k]), 0.24 - 0.018 * k, 0.3, 0.1);
    });
    // Another tileset: two wooden clicks, as if tiles were turned over.
    make("chg_til.wav", [](Buffer& b) {
        Knock(b, 0.0, 1150, 0.8, 3);
        Knock(b, 0.075, 880, 0.7, 5);
    });
    // Another background: a soft breath of air with a faint chime.
    make("chg_bk.wav", [](Buffer& b) {
        Breath(b, 0.0, 0.24, 0.6, 0.08, 9);
        Bell(b, 0.08, Note(F5), 0.16, 0.08, 0.1);
    });
    bool ok = true;
    std::printf("%-14s %8s %10s %8s\n", "sound", "seconds", "loudness", "peak");
    for (auto& [name, b] : sounds) {
        const double gain = std::pow(10.0, (TargetLoudnessDb - tarnwick::tools::Loudness(b, Rate)) / 20.0);
        double peak = 0;
        for (double& v : b) {
            v *= gain;
            peak = std::max(peak, std::abs(v));
        }
        std::printf("%-14s %8.3f %7.1f dB %8.2f\n", name.c_str(), static_cast<double>(b.size()) / Rate,
                    tarnwick::tools::Loudness(b, Rate), peak);
        if (peak > PeakCeiling) {
            std::fprintf(stderr, "make_sounds: %s would clip at this loudness\n", name.c_str());
            ok = false;
        }
        ok = Write(out, name, b) && ok;
    }
    return ok ? 0 : 1;
}
