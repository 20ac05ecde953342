#pragma once
// The audio library, in one include.
//
// - AudioClip: float samples at 44100 Hz, mono or stereo. Fernwick ships no sound
//   files; Synth renders clips from a ClipRecipe of tones (waveform, glide, ADSR,
//   vibrato, low-pass), with NoteFrequency ("C5") and Tempo to author them.
// - AudioMixer: exposed volume parameters in decibels (0 full, −80 silent) for the
//   groups Master → Music → MusicDeck1/2 and Master → SoundEffects → DuckedSoundEffects;
//   while a ducked effect plays, every other group is lowered by the duck amount.
// - AudioSource: plays clips into one group with a volume, pitch (by resampling) and
//   loop flag; MusicPlayer: two looping music decks that crossfade.
// - IAudioBackend: what makes the sound. SdlAudioBackend (SDL2_mixer channels, silent
//   when no device opens) or RecordingAudioBackend (silent, writes everything down).
// The mixer keeps every voice's clock itself: call AudioMixer::Update each frame with
// real time, MusicPlayer::Update with the game's scaled time. Single-threaded.
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_recipe.hpp"
#include "engine/audio/decibels.hpp"
#include "engine/audio/mixer_group.hpp"
#include "engine/audio/music_player.hpp"
#include "engine/audio/note_name.hpp"
#include "engine/audio/pitch.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "engine/audio/sdl/sdl_audio_backend.hpp"
#include "engine/audio/synth.hpp"
#include "engine/audio/tempo.hpp"
