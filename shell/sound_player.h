// Plays the game's wave files through SDL's audio subsystem, one at a time, to their end.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the wave file and returns when it has been heard. No audio device, a missing file or
    // one SDL cannot read plays nothing and reports nothing.
    void Play(const std::string& file);

    // True once the audio device is open (after the first Play).
    bool HasDevice() const { return device_ != 0; }

private:
    bool EnsureDevice();

    bool triedOpen_ = false;
    bool audioInitialised_ = false;
    uint32_t device_ = 0;
    int32_t freq_ = 0;
    uint16_t format_ = 0;
    uint8_t channels_ = 0;
    uint16_t samples_ = 0;
};

// The one player of the program, made on first use.
SoundPlayer& GameSoundPlayer();

}  // namespace tarnwick
