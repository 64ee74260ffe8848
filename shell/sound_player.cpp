// The wave player: one SDL audio device with a small buffer, opened lazily on the first sound;
// each wave is converted to the device's format, queued, and waited for until it has drained.
#include "shell/sound_player.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "board/regular_file.h"

namespace tarnwick {

namespace {

constexpr Uint16 kBufferSamples = 512;
constexpr Uint32 kMaxWaveBytes = 64u * 1024u * 1024u;  // far beyond any game sound
constexpr Uint32 kDrainSlackMs = 2000;                  // a stalled device never holds the game longer

}  // namespace

SoundPlayer::~SoundPlayer() {
    FinishPreparing();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::EnsureDevice() {
    if (triedOpen_) return device_ != 0;
    triedOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioInitialised_ = true;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBufferSamples;
    SDL_AudioSpec have;
    SDL_zero(have);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInitialised_ = false;
        return false;
    }
    freq_ = have.freq;
    format_ = have.format;
    channels_ = have.channels;
    samples_ = have.samples;
    return true;
}

bool SoundPlayer::LoadConverted(const std::string& file, std::vector<uint8_t>& out) const {
    out.clear();
    SDL_AudioSpec wave;
    Uint8* waveBytes = nullptr;
    Uint32 waveLength = 0;
    // Only a regular file is played: a FIFO named like a sound would hold the game on its open.
    std::FILE* in = OpenRegularStream(file);
    if (in == nullptr) return false;
    SDL_RWops* source = SDL_RWFromFP(in, SDL_TRUE);
    if (source == nullptr) {
        std::fclose(in);
        return false;
    }
    if (SDL_LoadWAV_RW(source, 1, &wave, &waveBytes, &waveLength) == nullptr) return false;
    if (waveLength == 0 || waveLength > kMaxWaveBytes) {
        SDL_FreeWAV(waveBytes);
        return false;
    }

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, format_, channels_, freq_);
    if (needed < 0) {
        SDL_FreeWAV(waveBytes);
        return false;
    }
    // A conversion can ask for many times the wave's size; memory that cannot be had plays nothing.
    std::vector<uint8_t> work;
    try {
        work.resize(needed == 0 ? waveLength : static_cast<size_t>(waveLength) * static_cast<size_t>(cvt.len_mult));
    } catch (const std::bad_alloc&) {
        SDL_FreeWAV(waveBytes);
        return false;
    }
    std::memcpy(work.data(), waveBytes, waveLength);
    SDL_FreeWAV(waveBytes);
    if (needed > 0) {
        cvt.len = static_cast<int>(waveLength);
        cvt.buf = work.data();
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        work.resize(static_cast<size_t>(cvt.len_cvt));
    }
    out = std::move(work);
    return true;
}

void SoundPlayer::Prepare(const std::string& file) {
    FinishPreparing();
    preparedFile_.clear();
    prepared_.clear();
    try {
        preparing_ = std::thread([this, file] {
            if (EnsureDevice()) LoadConverted(file, prepared_);
            preparedFile_ = file;
        });
    } catch (const std::system_error&) {
        // No thread to spare: the device is opened and the file read by Play, as without Prepare.
    }
}

void SoundPlayer::FinishPreparing() {
    if (preparing_.joinable()) preparing_.join();
}

void SoundPlayer::Play(const std::string& file) {
    FinishPreparing();
    if (!EnsureDevice()) return;
    // Prepared samples serve only the Play right after their preparation.
    std::vector<uint8_t> samples;
    const bool usePrepared = !preparedFile_.empty() && preparedFile_ == file;
    if (usePrepared) samples = std::move(prepared_);
    preparedFile_.clear();
    prepared_.clear();
    if (!usePrepared && !LoadConverted(file, samples)) return;
    if (samples.empty()) return;

    SDL_ClearQueuedAudio(device_);
    const Uint32 length = static_cast<Uint32>(samples.size());
    if (SDL_QueueAudio(device_, samples.data(), length) != 0) return;

    const Uint32 bytesPerSecond =
        static_cast<Uint32>(freq_) * channels_ * (SDL_AUDIO_BITSIZE(format_) / 8u);
    const Uint32 soundMs = bytesPerSecond ? static_cast<Uint32>(static_cast<Uint64>(length) * 1000u / bytesPerSecond) : 0;
    const Uint32 bufferMs = freq_ > 0 ? static_cast<Uint32>(samples_) * 1000u / static_cast<Uint32>(freq_) + 1u : 12u;
    SDL_PauseAudioDevice(device_, 0);
    const Uint64 start = SDL_GetTicks64();
    while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks64() - start < soundMs + kDrainSlackMs) SDL_Delay(2);
    // The last buffer handed to the device is still playing when the queue reads empty.
    SDL_Delay(bufferMs);
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_);
}

SoundPlayer& GameSoundPlayer() {
    static SoundPlayer player;
    return player;
}

}  // namespace tarnwick
