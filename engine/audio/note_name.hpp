#pragma once
// Note names to hertz in equal temperament with A4 = 440 Hz: a letter A–G, an
// optional sharp '#' or flat 'b', and an octave from −1 to 9 ("C5", "F#3", "Bb4").
#include <optional>
#include <string_view>

namespace engine::audio {

inline constexpr double KConcertPitch = 440.0;

// Nothing for a name that is not a note.
std::optional<double> NoteFrequency(std::string_view name);
// Hertz of a MIDI note number (69 is A4).
double MidiNoteFrequency(double note);

}  // namespace engine::audio
