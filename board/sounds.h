// The game's wave files and the one way every event plays them: only while the sound switch is on.
#pragma once

#include <string>

#include "board/game_state.h"
#include "board/host.h"

namespace tarnwick {

inline constexpr const char* SoundNewGame = "newgame.wav";
inline constexpr const char* SoundRestart = "restart.wav";
inline constexpr const char* SoundUndo = "undo.wav";
inline constexpr const char* SoundHint = "hint.wav";
inline constexpr const char* SoundStartDemo = "startdem.wav";
inline constexpr const char* SoundStartTraining = "startlea.wav";
inline constexpr const char* SoundDemoRemove = "demoelim.wav";
inline constexpr const char* SoundRemove = "elimin.wav";
inline constexpr const char* SoundError = "error.wav";
inline constexpr const char* SoundSuccess = "succes.wav";
inline constexpr const char* SoundTimeBonus = "timebon.wav";
inline constexpr const char* SoundGameOver = "gameover.wav";
inline constexpr const char* SoundEasy = "easy.wav";
inline constexpr const char* SoundMedium = "medium.wav";
inline constexpr const char* SoundDifficult = "dificult.wav";
inline constexpr const char* SoundPause = "pause.wav";
inline constexpr const char* SoundHallOfFame = "topsound.wav";
inline constexpr const char* SoundAbout = "about.wav";
inline constexpr const char* SoundChangeTileset = "chg_til.wav";
inline constexpr const char* SoundChangeBackground = "chg_bk.wav";

// Every sound the game plays, for tools that check the data directory.
inline constexpr const char* AllSounds[] = {
    SoundNewGame,  SoundRestart,   SoundUndo,      SoundHint,     SoundStartDemo,
    SoundStartTraining, SoundDemoRemove, SoundRemove, SoundError, SoundSuccess,
    SoundTimeBonus, SoundGameOver, SoundEasy,     SoundMedium,   SoundDifficult,
    SoundPause,    SoundHallOfFame, SoundAbout,   SoundChangeTileset, SoundChangeBackground,
};

// Plays `file` to its end when `soundOn` is 1; with the switch off no file is touched.
inline void PlaySoundIf(const GameState& g, GameHost& host, const std::string& file) {
    if (g.soundOn == 1) host.PlaySound(file);
}

}  // namespace tarnwick
