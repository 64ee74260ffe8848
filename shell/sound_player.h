// Plays the game's wave files through SDL's audio subsystem, one at a time, to their end.
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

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

    // Opens the audio device and reads `file`, converted to the device's format, on a thread of
    // its own, so that both are done while the caller goes on with other work. The next Play
    // waits for that thread; when it plays the same file it uses the prepared samples, read once.
    // Nothing is heard until Play.
    void Prepare(const std::string& file);

    // True once the audio device is open (after the first Play).
    bool HasDevice() const { return device_ != 0; }

private:
    bool EnsureDevice();
    // Reads `file` into `out` in the device's format; false (and `out` empty) when it cannot.
    bool LoadConverted(const std::string& file, std::vector<uint8_t>& out) const;
    void FinishPreparing();

    bool triedOpen_ = false;
    bool audioInitialised_ = false;
    uint32_t device_ = 0;
    int32_t freq_ = 0;
    uint16_t format_ = 0;
    uint8_t channels_ = 0;
    uint16_t samples_ = 0;

    std::thread preparing_;
    std::string preparedFile_;  // empty when nothing is prepared
    std::vector<uint8_t> prepared_;
};

// The one player of the program, made on first use.
SoundPlayer& GameSoundPlayer();

}  // namespace tarnwick
